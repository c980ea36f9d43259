// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the window benchmarks share: prompts that give one fixed answer, the number of files
// (ZENTAVO_BENCH_COUNT, default 100,000), empty files made quickly, and the longest pause of
// the window thread's event handling.
#include "ui/services/user_prompts.h"

#include <QElapsedTimer>
#include <QStringList>
#include <QTimer>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

// Answers every Yes/No/Cancel question with `answer`, every other question with `yes`, chooses no
// file, and prints errors to standard error.
class FixedPrompts : public zentavo::ui::IUserPrompts {
public:
    FixedPrompts(zentavo::ui::TPromptAnswer answer, bool yes) : m_answer(answer), m_yes(yes) {}
    zentavo::ui::TPromptAnswer AskYesNoCancel(const QString&) override { return m_answer; }
    bool AskYesNo(const QString&) override { return false; } // never open a log
    bool AskOkCancel(const QString&) override { return m_yes; }
    void ShowError(const QString& message) override {
        std::fprintf(stderr, "error: %s\n", qPrintable(message));
    }
    void ShowInformation(const QString&) override {}
    QString AskOpenFileName(const QString&, const QString&, const QString&,
                            const QString&) override {
        return {};
    }
    QString AskSaveFileName(const QString&, const QString&, const QString&,
                            const QString&) override {
        return {};
    }
    QString AskFolder(const QString&, const QString&) override { return {}; }

private:
    zentavo::ui::TPromptAnswer m_answer;
    bool m_yes;
};

inline int fileCount() {
    const int given = qEnvironmentVariableIntValue("ZENTAVO_BENCH_COUNT");
    return given > 0 ? given : 100000;
}

// Makes the files (content "x" when filled, else empty) and returns their paths.
inline QStringList makeBenchFiles(const QString& folder, const QString& namePattern, bool filled) {
    QStringList files;
    files.reserve(fileCount());
    for (int i = 0; i < fileCount(); ++i) {
        files << folder + u'/' + namePattern.arg(i, 6, 10, QLatin1Char('0'));
        const int fd = ::open(files.last().toUtf8().constData(), O_CREAT | O_WRONLY, 0644);
        if (fd >= 0) {
            if (filled && ::write(fd, "x", 1) != 1)
                std::fprintf(stderr, "cannot write %s\n", qPrintable(files.last()));
            ::close(fd);
        }
    }
    return files;
}

// The longest pause of the window thread's event handling while work runs.
struct GapMeter {
    QTimer ticker;
    QElapsedTimer since;
    qint64 longest = 0;

    explicit GapMeter(int intervalMs) {
        ticker.setInterval(intervalMs);
        QObject::connect(&ticker, &QTimer::timeout,
                         [this] { longest = std::max(longest, since.restart()); });
    }
    void start() {
        longest = 0;
        since.start();
        ticker.start();
    }
    qint64 stop() {
        ticker.stop();
        return std::max(longest, since.elapsed());
    }
};
