// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dir_reader.h"
#include "platform/file_status.h"

#include "common/temp_dir.h"

#include <QFile>
#include <QSet>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

using namespace zentavo::platform;

// For anyone but user 0 only one class of bits counts: owner bits if user equals owner, else group
// bits when inGroup, else the others' bits. So 0644 is read-only for user 2000 in the group even
// though the owner may write, and 0664 is read-only outside the group even though the group may
// write. User 0 may write whenever any write bit is set, so 0200 owned by 1000 is writable for it,
// while 0444 and 0400 stay read-only.
TEST(FileStatus, ReadOnlyMeansNoWritePermissionForTheUser) {
    struct Row {
        mode_t mode;
        uid_t owner;
        uid_t user;
        bool inGroup;
        bool readOnly;
    };
    const Row rows[] = {
        {0644, 1000, 1000, true, false},  {0444, 1000, 1000, true, true},
        {0464, 1000, 2000, true, false},  {0644, 1000, 2000, true, true},
        {0646, 1000, 2000, false, false}, {0664, 1000, 2000, false, true},
        {0444, 1000, 0, false, true},     {0400, 0, 0, false, true},
        {0200, 1000, 0, false, false},
    };
    // The mode is printed in octal so a failing row reads as it is written above.
    for (const Row& r : rows)
        EXPECT_EQ(isReadOnlyFor(r.mode, r.owner, r.user, r.inGroup), r.readOnly)
            << std::oct << r.mode << " owner " << r.owner << " user " << r.user;
}

TEST(FileStatus, KindsSizesAndLinks) {
    TestDir dir;
    const QString file = dir.write("f.txt", "abc");
    EXPECT_EQ(fileStatus(file).kind, FileKind::File);
    EXPECT_EQ(fileStatus(file).size, 3);
    EXPECT_EQ(fileStatus(dir.path()).kind, FileKind::Folder);
    EXPECT_EQ(fileStatus(dir.file("missing")).kind, FileKind::Missing);
    // An empty path counts as missing rather than naming any folder.
    EXPECT_EQ(fileStatus("").kind, FileKind::Missing);

    // A link to a folder reports Folder and the target's own id, so fileStatus follows links.
    ASSERT_TRUE(QFile::link(dir.path(), dir.file("folder-link")));
    EXPECT_EQ(fileStatus(dir.file("folder-link")).kind, FileKind::Folder);
    EXPECT_EQ(fileStatus(dir.file("folder-link")).id, fileStatus(dir.path()).id);
    // A dangling link reports File rather than Missing: the link entry exists even though its
    // target does not.
    ASSERT_TRUE(QFile::link(dir.file("missing"), dir.file("dangling")));
    EXPECT_EQ(fileStatus(dir.file("dangling")).kind, FileKind::File);
    // A named pipe is neither file nor folder and comes out as Special.
    ASSERT_EQ(mkfifo(dir.file("pipe").toLocal8Bit().constData(), 0600), 0);
    EXPECT_EQ(fileStatus(dir.file("pipe")).kind, FileKind::Special);

    const FileStatus s = fileStatus(file);
    EXPECT_GT(s.lastWriteMs, 0);
    EXPECT_GT(s.creationMs, 0);
    // Creation time may lie up to one second after the last write and still pass.
    EXPECT_LE(s.creationMs, s.lastWriteMs + 1000);
}

TEST(DirReader, ListsEntriesOnceAndCanRewind) {
    TestDir dir;
    dir.write("a.txt", "x");
    dir.write("sub/b.txt", "x");
    // The link points at sub, so the reader lists it as a Folder, just as it lists sub.
    ASSERT_TRUE(QFile::link(dir.file("sub"), dir.file("link")));
    DirReader reader(dir.path());
    ASSERT_TRUE(reader.isOpen());
    // folderId is the same id that fileStatus gives for the folder's path.
    EXPECT_EQ(reader.folderId(), fileStatus(dir.path()).id);
    // The second round reads after rewind and must give the same three names; since the set must
    // equal exactly those three, "." and ".." never appear.
    for (int round = 0; round < 2; ++round) {
        QSet<QString> names;
        while (reader.next()) {
            names.insert(reader.name());
            const FileKind expected = reader.name() == "a.txt" ? FileKind::File : FileKind::Folder;
            EXPECT_EQ(reader.kind(), expected) << reader.name().toStdString();
            EXPECT_EQ(reader.status().kind, expected);
        }
        EXPECT_EQ(names, (QSet<QString>{"a.txt", "sub", "link"}));
        reader.rewind();
    }
    // A missing path and a plain file both fail to open, and next on an empty path just returns
    // false.
    EXPECT_FALSE(DirReader(dir.file("missing")).isOpen());
    EXPECT_FALSE(DirReader(dir.file("a.txt")).isOpen());
    EXPECT_FALSE(DirReader("").next());
}

TEST(DirReader, ListsFoldersLargerThanOneReadAndDecodesNames) {
    TestDir dir;
    // Long names make the records of one folder fill several of the reader's buffers.
    const QString stem(200, u'n');
    QSet<QString> expected;
    // The names run from 201 to 203 characters, as i grows from one digit to three.
    for (int i = 0; i < 1000; ++i) {
        const QString name = stem + QString::number(i);
        dir.write(name, "");
        expected.insert(name);
    }
    const QString accented = QStringLiteral("caf\u00e9 \u0444\u043e\u0442\u043e.jpg");
    dir.write(accented, "");
    expected.insert(accented);
    // A name that is not UTF-8 keeps its byte as an escape.
    const QByteArray notUtf8 = QFile::encodeName(dir.path()) + "/bad\xff.txt";
    const int fd = ::open(notUtf8.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    ::close(fd);
    // The expected name comes from the same decodeFileName, so the test checks that the reader
    // agrees with it, not what the escape looks like.
    expected.insert(decodeFileName("bad\xff.txt"));

    DirReader reader(dir.path());
    QSet<QString> seen;
    int count = 0;
    while (reader.next()) {
        ++count;
        seen.insert(reader.name());
        // rawName must reach its first NUL exactly rawNameLength bytes in.
        EXPECT_EQ(std::strlen(reader.rawName()), reader.rawNameLength());
    }
    // 1000 long names plus the accented one and the one that is not UTF-8; the count catches an
    // entry repeated across buffer refills, which the set alone would hide.
    EXPECT_EQ(count, 1002); // each entry once
    EXPECT_TRUE(seen == expected);
}
