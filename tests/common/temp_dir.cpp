// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/temp_dir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

// A folder that could not be made counts as a non-fatal failure, so the test still runs on.
TestDir::TestDir() {
    EXPECT_TRUE(m_dir.isValid());
}

TestDir::~TestDir() {
    if (!m_dir.isValid())
        return;
    const QByteArray root = QFile::encodeName(m_dir.path());
    ::nftw(
        root.constData(),
        [](const char* path, const struct stat* st, int, struct FTW*) {
            if (S_ISDIR(st->st_mode))
                ::rmdir(path);
            else
                ::unlink(path);
            // Returning 0 lets the walk go on past any entry that could not be removed.
            return 0;
        },
        16, FTW_DEPTH | FTW_PHYS);
}

QString TestDir::file(const QString& name) const {
    return m_dir.filePath(name);
}

QString TestDir::write(const QString& name, const QByteArray& bytes) const {
    const QString path = file(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
}

QByteArray TestDir::read(const QString& name) const {
    QFile f(file(name));
    // A missing file reads as empty, just like an empty file.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}
