// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/file_ops.h"

#include "platform/file_identity.h"

#include "common/temp_dir.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <limits>

#include <sys/stat.h>
#include <unistd.h>

namespace zentavo::platform {
namespace {

// The names come sorted, hidden ones included, so any temporary file a copy leaves behind shows up
// in the comparison.
QStringList entries(const TestDir& dir) {
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

TEST(FileOps, MoveAndCopyNeverReplaceUnlessAsked) {
    TestDir dir;
    const QString a = dir.write("a", "source"), b = dir.write("b", "target");
    // With replace false, a taken target gives TargetExists, and the target's content and the
    // source both stay in place.
    EXPECT_EQ(moveFile(a, b, false), FileOpResult::TargetExists);
    EXPECT_EQ(copyFile(a, b, false), FileOpResult::TargetExists);
    EXPECT_EQ(dir.read("b"), "target");
    EXPECT_EQ(entries(dir), QStringList({"a", "b"}));

    // Only replace true overwrites b; the move that follows takes a away, leaving just b and c.
    EXPECT_EQ(copyFile(a, b, true), FileOpResult::Done);
    EXPECT_EQ(dir.read("b"), "source");
    EXPECT_EQ(moveFile(a, dir.file("c"), false), FileOpResult::Done);
    EXPECT_EQ(entries(dir), QStringList({"b", "c"}));
}

// Both ways a copy is written: under a new name and replacing a file; a content of several blocks.
TEST(FileOps, CopyKeepsContentPermissionsAndTimes) {
    TestDir dir;
    QByteArray content(3 << 20, 'x');
    // One byte that differs at 1 MiB in a 3 MiB content would show a block that was dropped,
    // repeated or moved.
    content[1 << 20] = 'y';
    const QString a = dir.write("a", content);
    QFile::setPermissions(a, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QDateTime modified(QDate(2001, 2, 3), QTime(4, 5, 6));
    {
        QFile f(a);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(modified, QFileDevice::FileModificationTime));
    }
    dir.write("replaced", "old");
    for (const char* name : {"fresh", "replaced"}) {
        // The third argument is true only for "replaced", so each way of writing the copy is tried
        // once.
        EXPECT_EQ(copyFile(a, dir.file(name), QLatin1String(name) == "replaced"),
                  FileOpResult::Done);
        EXPECT_EQ(dir.read(name), content) << name;
        const QFileInfo copy(dir.file(name));
        EXPECT_EQ(copy.permissions(), QFileInfo(a).permissions()) << name;
        EXPECT_EQ(copy.lastModified(), modified) << name;
    }
    EXPECT_EQ(entries(dir), QStringList({"a", "fresh", "replaced"}));
}

// A copy told to its caller before it is named is created with the source's bits and set to
// them only where the creation gave others (the umask takes write bits from 0666 and 0777); the
// identity told is the named copy's.
TEST(FileOps, CopyToldBeforeNamingKeepsPermissions) {
    TestDir dir;
    const QString a = dir.write("a", "content");
    // The umask removes write bits from 0666 and 0777 at creation, so those modes need the copy to
    // set its bits afterwards, while the others come out right on creation.
    for (const mode_t mode : {0600, 0640, 0644, 0666, 0755, 0777}) {
        ASSERT_EQ(::chmod(QFile::encodeName(a).constData(), mode), 0);
        const QString copy = dir.file(QString::number(mode, 8));
        FileIdentity told;
        EXPECT_EQ(copyFile(a, copy, false, {}, nullptr, false,
                           [&](const FileIdentity& identity) {
                               told = identity;
                               return true;
                           }),
                  FileOpResult::Done);
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(copy).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, mode) << std::oct << mode;
        // The identity reported before naming must equal the one read from the named file
        // afterwards.
        EXPECT_EQ(fileIdentity(copy), told) << std::oct << mode;
    }
}

// The journal keeps identities as text; the extremes of each field come back unchanged.
TEST(FileOps, IdentityTextRoundTrip) {
    // The cases are all zeros, an ordinary value, and each field at its extreme: the unsigned
    // maximum and the signed maximum and minimum.
    const FileIdentity cases[] = {
        {},
        {14213176, 1024, 1797268854632928312},
        {std::numeric_limits<quint64>::max(), std::numeric_limits<qint64>::max(),
         std::numeric_limits<qint64>::min()},
        {1, 0, -1},
    };
    for (const FileIdentity& identity : cases) {
        const QByteArray text = fileIdentityText(identity).view().toByteArray();
        EXPECT_EQ(parseFileIdentity(text), identity) << text.constData();
    }
    // The text is the three fields in decimal, in order, joined by colons.
    EXPECT_EQ(fileIdentityText({14213176, 1024, 1797268854632928312}).view(),
              "14213176:1024:1797268854632928312");
}

TEST(FileOps, FailedOrCancelledCopyLeavesNoFile) {
    TestDir dir;
    const QString a = dir.write("a", QByteArray(3 << 20, 'x'));
    QString error;
    // A missing parent folder fails and fills in the error text.
    EXPECT_EQ(copyFile(a, dir.file("missing/b"), false, {}, &error), FileOpResult::Failed);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(copyFile(dir.file("nothing"), dir.file("b"), false), FileOpResult::Failed);
    int calls = 0;
    // The cancel callback returns true on its second call, so the copy has started before it
    // stops; the listing afterwards shows that nothing partial is left.
    EXPECT_EQ(copyFile(a, dir.file("b"), false, [&] { return ++calls == 2; }),
              FileOpResult::Cancelled);
    EXPECT_EQ(entries(dir), QStringList({"a"}));
}

TEST(FileOps, SameExistingFileByIdentity) {
    TestDir dir;
    const QString a = dir.write("a", "x"), b = dir.write("b", "x");
    ASSERT_EQ(::link(QFile::encodeName(a), QFile::encodeName(dir.file("hard"))), 0);
    ASSERT_TRUE(QFile::link(a, dir.file("soft")));
    EXPECT_TRUE(sameExistingFile(a, dir.file("hard")));
    EXPECT_FALSE(sameExistingFile(a, b));
    // A symbolic link is a different entry unless the third argument asks for it to be followed.
    EXPECT_FALSE(sameExistingFile(a, dir.file("soft")));
    EXPECT_TRUE(sameExistingFile(a, dir.file("soft"), true));
    EXPECT_FALSE(sameExistingFile(a, dir.file("none")));
}

// This file system keeps letter case, so no pair of names here is a case-only rename.
TEST(FileOps, CaseOnlyRenameNeedsOneEntryUnderTwoSpellings) {
    TestDir dir;
    const QString a = dir.write("a.txt", "x");
    dir.write("B.txt", "y");
    dir.write("b.txt", "z");
    ASSERT_EQ(::link(QFile::encodeName(a), QFile::encodeName(dir.file("A.txt"))), 0);
    // The hard link A.txt is a second entry, so it is not one entry under two spellings.
    EXPECT_FALSE(isCaseOnlyRename(a, dir.file("A.txt")));
    EXPECT_FALSE(isCaseOnlyRename(dir.file("b.txt"), dir.file("B.txt")));
    EXPECT_FALSE(isCaseOnlyRename(a, a));
    EXPECT_FALSE(isCaseOnlyRename(a, dir.file("missing")));
    // An entry matches only under its exact spelling; a.TXT is missing on a file system that keeps
    // case.
    EXPECT_TRUE(entrySpelledExactly(dir.file("A.txt")));
    EXPECT_FALSE(entrySpelledExactly(dir.file("a.TXT")));
}

TEST(FileOps, FoldersAndDeletion) {
    TestDir dir;
    EXPECT_TRUE(createFolder(dir.file("f")));
    // Creating a folder that exists fails, deleteFile refuses a folder, and removeFolder refuses
    // one that still holds a file.
    EXPECT_FALSE(createFolder(dir.file("f")));
    EXPECT_FALSE(deleteFile(dir.file("f")));
    dir.write("f/x", "1");
    EXPECT_FALSE(removeFolder(dir.file("f")));
    EXPECT_TRUE(deleteFile(dir.file("f/x")));
    EXPECT_TRUE(removeFolder(dir.file("f")));
    EXPECT_FALSE(pathExists(dir.file("f")));
}

// The limit holds for a file of exactly the limit, and a stream is read only when allowed.
TEST(FileOps, ReadWholeFileKeepsToTheLimitAndTheKind) {
    TestDir dir;
    QByteArray bytes;
    QString error;
    const QString four = dir.write("four", "1234");
    // The limit includes its own value: with a limit of 4, 4 bytes is Done, while a limit of 3
    // gives TooLarge and leaves bytes empty.
    EXPECT_EQ(readWholeFile(four, 4, bytes), FileReadResult::Done);
    EXPECT_EQ(bytes, "1234");
    EXPECT_EQ(readWholeFile(four, 3, bytes), FileReadResult::TooLarge);
    EXPECT_TRUE(bytes.isEmpty());
    EXPECT_EQ(readWholeFile(dir.file("missing"), 4, bytes, &error), FileReadResult::OpenFailed);
    EXPECT_FALSE(error.isEmpty());
    // The fifth argument allows files that are not regular, but a folder still gives OpenFailed.
    EXPECT_EQ(readWholeFile(dir.path(), 4, bytes, nullptr, true), FileReadResult::OpenFailed);

    const QString pipe = dir.file("pipe");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // Without that argument a pipe is refused outright, before anything is read.
    EXPECT_EQ(readWholeFile(pipe, 4, bytes), FileReadResult::OpenFailed);
    // Without a writer the pipe is at its end at once: read, not waited on forever.
    EXPECT_EQ(readWholeFile(pipe, 4, bytes, nullptr, true), FileReadResult::Done);
    EXPECT_TRUE(bytes.isEmpty());
}

} // namespace
} // namespace zentavo::platform
