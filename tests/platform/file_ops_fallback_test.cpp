// SPDX-License-Identifier: GPL-3.0-or-later
// The ways the file operations take on other file systems and on failures, each forced on real
// files: no rename without replacing, no hard links, no unnamed files, another device, a full
// file system, attributes that cannot be set, a folder listing that breaks off.
#include "platform/dir_reader.h"
#include "platform/file_op_faults.h"
#include "platform/file_ops.h"

#include "common/small_file_system.h"
#include "common/temp_dir.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace zentavo::platform {
namespace {

QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

// Without renameat2 the no-replace rename links and unlinks; without hard links as well (FAT and
// exFAT through FUSE) it renames after looking that the target is free. Either way a taken name
// is never replaced, by a move or by the copy's final naming.
TEST(FileOpFallbacks, NoReplaceRenameWithoutRenameat2OrHardLinks) {
    for (const int linkError : {0, EPERM}) {
        const ScopedFileOpFaults faults({.noRenameNoReplace = true, .linkError = linkError});
        TestDir dir;
        const QString a = dir.write("a", "source"), b = dir.write("b", "taken");
        EXPECT_EQ(moveFile(a, b, false), FileOpResult::TargetExists);
        EXPECT_EQ(copyFile(a, b, false), FileOpResult::TargetExists);
        EXPECT_EQ(dir.read("b"), "taken");
        EXPECT_EQ(moveFile(a, dir.file("c"), false), FileOpResult::Done);
        EXPECT_EQ(copyFile(dir.file("c"), dir.file("d"), false), FileOpResult::Done);
        EXPECT_EQ(entries(dir.path()), QStringList({"b", "c", "d"}));
        EXPECT_EQ(dir.read("d"), "source");
    }
}

// A copy under a new name without unnamed files goes through a temporary file: it refuses a taken
// name, and a cancel leaves nothing behind.
TEST(FileOpFallbacks, CopyWithoutUnnamedFiles) {
    const ScopedFileOpFaults faults({.noUnnamedFiles = true});
    TestDir dir;
    const QByteArray content(3 << 20, 'x');
    const QString a = dir.write("a", content);
    dir.write("taken", "theirs");
    EXPECT_EQ(copyFile(a, dir.file("taken"), false), FileOpResult::TargetExists);
    int calls = 0;
    EXPECT_EQ(copyFile(a, dir.file("b"), false, [&] { return ++calls == 2; }),
              FileOpResult::Cancelled);
    EXPECT_EQ(entries(dir.path()), QStringList({"a", "taken"}));
    EXPECT_EQ(copyFile(a, dir.file("b"), false), FileOpResult::Done);
    EXPECT_EQ(dir.read("b"), content);
    EXPECT_EQ(dir.read("taken"), "theirs");
}

// A move to another file system copies, keeps content, permission bits and times, and removes
// the source only after the copy is complete; a taken name keeps the source where it is.
TEST(FileOpFallbacks, MoveAcrossFileSystems) {
    TestDir dir;
    QTemporaryDir shm(QStringLiteral("/dev/shm/zentavo-XXXXXX"));
    struct stat a, b;
    if (!shm.isValid() || ::stat("/dev/shm", &a) != 0 ||
        ::stat(QFile::encodeName(dir.path()).constData(), &b) != 0 || a.st_dev == b.st_dev)
        GTEST_SKIP() << "/dev/shm is not another file system here";
    const QByteArray content(3 << 20, 'm');
    const QString source = shm.filePath("photo.jpg");
    {
        QFile f(source);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        f.setFileTime(QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6)),
                      QFileDevice::FileModificationTime);
    }
    const auto permissions = QFileInfo(source).permissions();
    const QDateTime modified = QFileInfo(source).lastModified();
    dir.write("taken", "theirs");
    EXPECT_EQ(moveFile(source, dir.file("taken"), false), FileOpResult::TargetExists);
    EXPECT_TRUE(QFile::exists(source));
    EXPECT_EQ(moveFile(source, dir.file("moved.jpg"), false), FileOpResult::Done);
    EXPECT_FALSE(QFile::exists(source));
    const QFileInfo after(dir.file("moved.jpg"));
    EXPECT_EQ(dir.read("moved.jpg"), content);
    EXPECT_EQ(after.permissions(), permissions);
    EXPECT_EQ(after.lastModified(), modified);
    EXPECT_EQ(entries(dir.path()), QStringList({"moved.jpg", "taken"}));

    // The same way, forced on one file system.
    const ScopedFileOpFaults faults({.crossDevice = true});
    EXPECT_EQ(moveFile(dir.file("moved.jpg"), dir.file("back.jpg"), false), FileOpResult::Done);
    EXPECT_EQ(entries(dir.path()), QStringList({"back.jpg", "taken"}));
}

// A full file system fails the copy or the move without leaving part of a file there, and the
// move keeps its source.
TEST(FileOpFallbacks, FullFileSystemLeavesNoPartialFile) {
    SmallFileSystem small(256);
    if (!small.mounted())
        GTEST_SKIP() << "no small file system can be mounted here: " << std::strerror(errno);
    TestDir dir;
    const QString source = dir.write("big", QByteArray(1 << 20, 'b'));
    for (const bool unnamed : {true, false}) {
        const ScopedFileOpFaults faults({.noUnnamedFiles = !unnamed});
        QString error;
        EXPECT_EQ(copyFile(source, small.path() + "/big", false, {}, &error), FileOpResult::Failed);
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(moveFile(source, small.path() + "/big", false), FileOpResult::Failed);
        EXPECT_EQ(entries(small.path()), QStringList());
        EXPECT_EQ(dir.read("big").size(), 1 << 20);
    }
}

// Permission bits or times that cannot be set fail the copy, unless the file system keeps no such
// attribute at all; the failed copy leaves no file.
TEST(FileOpFallbacks, AttributesThatCannotBeSet) {
    TestDir dir;
    const QString a = dir.write("a", "data");
    const struct {
        FileOpFaults faults;
        FileOpResult result;
    } cases[] = {
        {{.chmodError = EIO}, FileOpResult::Failed},
        {{.timesError = EIO}, FileOpResult::Failed},
        {{.chmodError = EPERM, .timesError = ENOTSUP}, FileOpResult::Done},
    };
    for (const auto& c : cases) {
        for (const bool replace : {false, true}) {
            const ScopedFileOpFaults faults(c.faults);
            QFile::remove(dir.file("b"));
            if (replace)
                dir.write("b", "old");
            EXPECT_EQ(copyFile(a, dir.file("b"), replace), c.result);
            EXPECT_EQ(entries(dir.path()).size(),
                      replace || c.result == FileOpResult::Done ? 2 : 1);
            EXPECT_EQ(dir.read("b"), c.result == FileOpResult::Done ? "data"
                                     : replace                      ? "old"
                                                                    : "");
        }
    }
}

// A pipe in the list is no file to copy: it fails at once instead of waiting for a writer.
TEST(FileOpFallbacks, SpecialFilesAreNoCopySource) {
    TestDir dir;
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.file("pipe")).constData(), 0600), 0);
    EXPECT_EQ(copyFile(dir.file("pipe"), dir.file("copy"), false), FileOpResult::Failed);
    EXPECT_EQ(copyFile(dir.path(), dir.file("copy"), false), FileOpResult::Failed);
    EXPECT_EQ(entries(dir.path()), QStringList({"pipe"}));
}

TEST(FileOpFallbacks, ListingThatBreaksOffSaysSo) {
    TestDir dir;
    for (int i = 0; i < 600; ++i)
        dir.write(QString(200, u'n') + QString::number(i), "");
    for (const int error : {0, EIO}) {
        const ScopedFileOpFaults faults({.listError = error});
        DirReader reader(dir.path());
        int count = 0;
        while (reader.next())
            ++count;
        EXPECT_EQ(reader.error(), error);
        EXPECT_EQ(count == 600, error == 0);
    }
}

} // namespace
} // namespace zentavo::platform
