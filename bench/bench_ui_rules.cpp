// SPDX-License-Identifier: GPL-3.0-or-later
// The rules page with a project of 100,000 files (ZENTAVO_BENCH_COUNT to change) and five actions
// without expressions, on the offscreen platform: after a change of a rule, how long until the
// "Preview" column, the first screen of the list of new names and the whole list are up to date,
// and the longest time the window thread went without handling its events meanwhile; then how
// long one keystroke in the action editor takes with its preview window open.
#include "grid/string_grid.h"
#include "project/zentavo_project.h"
#include "ui/dialogs/action_dialog.h"
#include "ui/dialogs/preview_window.h"
#include "ui/grid/grid_view.h"
#include "ui/main_window.h"
#include "ui/pages/new_names_model.h"
#include "ui/pages/new_names_worker.h"
#include "ui/pages/rules_page.h"
#include "ui_bench_support.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using namespace zentavo;
using namespace zentavo::ui;

// How many rows at the top of the new names list count as the first screen.
constexpr int kScreenRows = 50;
// Even changes add a rule and odd ones remove it, so an even count leaves the project's rules as
// they began.
constexpr int kChanges = 6;
// Letters a to z in turn, then a to d again.
constexpr int kKeystrokes = 30;

// Writes the files and a project for them, saves it as rules.zvp under root and returns that path
// for the window to open.
QString makeProject(const QString& root) {
    const QString folder = root + QStringLiteral("/files");
    QDir().mkpath(folder);
    const QStringList files = makeBenchFiles(folder, QStringLiteral("Holiday Photo %1.JPG"), false);
    TZentavoProject project;
    {
        TProjectLock lock(project);
        project.SetFiles(files);
        project.SetActions(
            {QStringLiteral("TO_LOWER"),
             QStringLiteral("REPLACE_SUBSTRING:holiday;REPLACE_WITH:trip;"),
             QStringLiteral("USE_NUMERIC_SCHEMA:000001;APPLYING:PREFIX;SEPARATOR:_;"),
             QStringLiteral("ADD_SUFFIX:_2026;")});
        project.SetExtActions({QStringLiteral("TO_LOWER")});
    }
    const QString file = root + QStringLiteral("/rules.zvp");
    project.SaveToFile(file);
    return file;
}

// Handles events until the condition holds; the milliseconds since clock started.
qint64 waitFor(const QElapsedTimer& clock, const std::function<bool()>& done) {
    // Waits up to 5 ms for events on each pass, so the loop does not spin; it never returns if the
    // condition never holds.
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    // Measured from the clock's start, so waits called one after another give times counted from
    // the same change.
    return clock.elapsed();
}

bool firstScreenReady(const TNewNamesModel& model) {
    // Only the first kScreenRows rows, or fewer when the list is shorter, have to be computed.
    const int rows = std::min(kScreenRows, model.rowCount());
    for (int row = 0; row < rows; ++row) {
        if (model.Pending(row))
            return false;
    }
    // An empty model is not ready, even though no row is pending.
    return model.rowCount() > 0;
}

// Processor time of the whole process so far, in milliseconds (every thread counted).
qint64 processCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    // Nanoseconds are truncated to whole milliseconds.
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

qint64 maxOf(const std::vector<qint64>& values) {
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

// Takes a copy, so sorting leaves the caller's vector in its order; with an even count it gives
// the upper middle value, with six values the fourth smallest.
qint64 medianOf(std::vector<qint64> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    // Must be set before QApplication is constructed, which picks the platform.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zentavo Pro"));
    QTextStream out(stdout);
    QTemporaryDir temp;
    const QString projectFile = makeProject(temp.path());
    out << "files: " << fileCount() << ", five actions without expressions" << Qt::endl;

    TForm1 window(std::make_unique<FixedPrompts>(TPromptAnswer::No, false),
                  temp.path() + QStringLiteral("/settings.ini"));
    window.resize(1000, 760);
    window.show();
    // The rules page is shown before the project opens.
    window.SetCurrentPage(piRenamingActions);
    QApplication::processEvents();
    if (!window.OpenProject(projectFile))
        return 1;
    TRulesPage& page = *window.RulesPage();
    TNewNamesWorker& worker = page.NewNamesWorker();
    const TNewNamesModel& model = page.NewNames();
    QElapsedTimer clock;
    clock.start();
    // The time until the list of new names is first complete after opening.
    waitFor(clock, [&worker] { return !worker.Busy(); });
    out << "list of new names after opening: " << clock.elapsed() << " ms" << Qt::endl;

    // A rule added and removed again, through the page, kChanges times.
    std::vector<qint64> preview, screen, whole, gaps, cpu;
    GapMeter meter(2);
    auto* combo = page.findChild<QComboBox*>(QStringLiteral("CmbAction"));
    // Chosen once, so each AddAction below adds this action.
    combo->setCurrentIndex(combo->findText(QStringLiteral("Capitalize the first letter")));
    for (int i = 0; i < kChanges; ++i) {
        meter.start();
        const qint64 cpuBefore = processCpuMs();
        clock.restart();
        // An odd pass selects the last row, the rule the pass before it added, and removes it.
        if (i % 2 == 0) {
            page.AddAction(false);
        } else {
            page.ActionView()->SelectRow(page.ActionGrid().RowCount() - 1);
            page.RemoveSelectedActions(false);
        }
        // Read as soon as the call returns and before any events are handled, so it is the time
        // the change itself took.
        preview.push_back(clock.elapsed());
        // This and the next wait share the clock restarted above, so "whole" includes the time to
        // the first screen.
        screen.push_back(waitFor(clock, [&model] { return firstScreenReady(model); }));
        whole.push_back(waitFor(clock, [&worker] { return !worker.Busy(); }));
        cpu.push_back(processCpuMs() - cpuBefore);
        gaps.push_back(meter.stop());
    }
    out << "after a change of a rule (median / max of " << kChanges << "):" << Qt::endl;
    out << "  Preview column: " << medianOf(preview) << " / " << maxOf(preview) << " ms"
        << Qt::endl;
    out << "  first screen of the new names (" << kScreenRows << " rows): " << medianOf(screen)
        << " / " << maxOf(screen) << " ms" << Qt::endl;
    out << "  whole list of new names, clashes marked: " << medianOf(whole) << " / " << maxOf(whole)
        << " ms" << Qt::endl;
    out << "  processor time for the whole list, all threads: " << medianOf(cpu) << " / "
        << maxOf(cpu) << " ms" << Qt::endl;
    out << "  window thread blocked at most: " << maxOf(gaps) << " ms" << Qt::endl;

    // Typing a replacement in the action editor with its preview window open.
    FixedPrompts prompts(TPromptAnswer::No, false);
    TActionFrm dialog(window.Project(), prompts, &window);
    dialog.SetAction(akReplaceSubstring);
    // Index one past the last action, the place a new action takes.
    dialog.ActionIndex = int(window.Project().FilenameActionList().size());
    dialog.show();
    auto* search = dialog.findChild<QLineEdit*>(QStringLiteral("EdtReplace1"));
    auto* replacement = dialog.findChild<QLineEdit*>(QStringLiteral("EdtReplace2"));
    search->setText(QStringLiteral("photo"));
    // The search text is set before the preview is turned on, so each keystroke changes only the
    // replacement.
    dialog.findChild<QCheckBox*>(QStringLiteral("ChkPreview"))->setChecked(true);
    QApplication::processEvents();
    std::vector<qint64> keys;
    QElapsedTimer key;
    for (int i = 0; i < kKeystrokes; ++i) {
        key.start();
        replacement->insert(QString(QChar(u'a' + i % 26)));
        QApplication::processEvents();
        // Microseconds for one insertion and the events it queued.
        keys.push_back(key.nsecsElapsed() / 1000);
    }
    out << "keystroke in the action editor with the preview window open (median / max of "
        << kKeystrokes << "): " << medianOf(keys) << " / " << maxOf(keys) << " us" << Qt::endl;
    out << "  preview shows: "
        << (dialog.ActionPreviewFrm ? dialog.ActionPreviewFrm->TargetText()
                                    : QStringLiteral("(closed)"))
        << Qt::endl;

    // Clears the modified flag before the window is destroyed at the end of main.
    window.Project().SetModified(false);
    return 0;
}
