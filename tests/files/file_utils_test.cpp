// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/file_utils.h"
#include "files/temp_folder.h"
#include "files/text_file.h"

#include "common/temp_dir.h"
#include "files/file_times_fixture.h"
#include "platform/build_info.h"
#include "platform/day_serial.h"

#include <QCoreApplication>
#include <QFile>
#include <QMap>

#include <gtest/gtest.h>

using namespace zentavo;
using platform::TextEncoding;

// Times come back as day serials, so the expected values go through platform::toDaySerial instead
// of being compared as QDateTime.
TEST(FileUtils, TimesAndSizes) {
    TestDir dir;
    const QString path = dir.write("f.txt", "hello");
    const QDateTime written(QDate(2023, 11, 2), QTime(8, 30, 0));
    // The access time is set a minute after the write time so the two values differ, and a getter
    // that read the other time would fail.
    setFileTimes(path, written, written.addSecs(60));
    EXPECT_DOUBLE_EQ(fileLastWriteTime(path), platform::toDaySerial(written));
    EXPECT_DOUBLE_EQ(fileLastAccessTime(path), platform::toDaySerial(written.addSecs(60)));
    EXPECT_GT(fileCreationTime(path), 0.0);        // birth time, or last write where not kept
    EXPECT_GT(fileLastWriteTime(dir.path()), 0.0); // folders have times too
    EXPECT_EQ(fileSize(path), 5);

    // A path that does not exist is not an error here: every getter gives zero.
    const QString missing = dir.file("missing");
    EXPECT_EQ(fileLastWriteTime(missing), 0.0);
    EXPECT_EQ(fileCreationTime(missing), 0.0);
    EXPECT_EQ(fileLastAccessTime(missing), 0.0);
    EXPECT_EQ(fileSize(missing), 0);
    // A folder has times but its size is reported as 0.
    EXPECT_EQ(fileSize(dir.path()), 0);
}

TEST(FileUtils, SizeOver4GiB) {
    TestDir dir;
    QFile f(dir.file("big.bin"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // 4 GiB plus 7 bytes is 4294967303, which is past 32 bits, so a size kept in 32 bits would
    // come back as 7; resize sets the length without writing any data.
    ASSERT_TRUE(f.resize(4LL * 1024 * 1024 * 1024 + 7));
    f.close();
    EXPECT_EQ(fileSize(dir.file("big.bin")), 4LL * 1024 * 1024 * 1024 + 7);
}

TEST(FileUtils, VersionsComeFromTheBuild) {
    EXPECT_EQ(programVersion(), QString::fromLatin1(platform::kProgramVersion));
    // Both the test program itself and a path that does not exist give an empty version.
    EXPECT_EQ(fileVersion(QCoreApplication::applicationFilePath()), "");
    EXPECT_EQ(fileVersion("/no/such/file"), "");
}

TEST(TextFile, ReadsByByteOrderMarkAndWritesWithIt) {
    TestDir dir;
    // The text mixes accented Latin, Cyrillic, the euro sign and a CRLF line end, so a lossy
    // encoding or line-end change would show.
    const QString text = QStringLiteral("Grüße\r\nЖук €");
    struct Row {
        TextEncoding encoding;
        const char* mark;
    };
    const Row rows[] = {
        {TextEncoding::Utf8, "\xEF\xBB\xBF"},
        {TextEncoding::Utf16LE, "\xFF\xFE"},
        {TextEncoding::Utf16BE, "\xFE\xFF"},
        {TextEncoding::Ansi, ""},
    };
    // Each row checks the file's leading mark (the empty Ansi mark always matches), then reads it
    // back twice: once with the encoding found from the file, once with the encoding given.
    for (const Row& r : rows) {
        const QString path = dir.file("t.txt");
        ASSERT_TRUE(writeTextFile(path, r.encoding, text));
        EXPECT_TRUE(dir.read("t.txt").startsWith(QByteArray(r.mark))) << int(r.encoding);
        QString back;
        ASSERT_TRUE(readTextFile(path, back));
        EXPECT_EQ(back, text) << int(r.encoding);
        ASSERT_TRUE(readTextFile(path, back, r.encoding));
        EXPECT_EQ(back, text) << int(r.encoding);
    }
}

TEST(TextFile, AnsiFallsBackToWindows1252AndErrorsAreReported) {
    TestDir dir;
    QString text;
    // The file has no byte order mark, so the read falls back to Windows-1252 and its last byte
    // becomes é.
    ASSERT_TRUE(readTextFile(dir.write("legacy.txt", "caf\xE9"), text));
    EXPECT_EQ(text, QStringLiteral("café"));

    QString error;
    // std::nullopt leaves the encoding to the file; on failure the message goes into error.
    EXPECT_FALSE(readTextFile(dir.file("missing.txt"), text, std::nullopt, &error));
    EXPECT_FALSE(error.isEmpty());
    // Writing into folders that do not exist fails.
    EXPECT_FALSE(writeTextFile(dir.file("no/such/folder/x.txt"), TextEncoding::Utf8, "x", &error));
}

TEST(TemporaryFolder, TakesTheFirstExistingFolderInOrder) {
    TestDir tmp;
    TestDir temp;
    TestDir tmpdir;
    TestDir system;
    const QString missing = tmp.file("missing");
    struct Row {
        QMap<QString, QString> environment;
        QString systemTemp;
        QString expected;
    };
    // The search order is TMP, TEMP, TMPDIR, the system folder, then the program folder, skipping
    // empty and missing values; in the third row TMP is empty and TEMP is missing, so TMPDIR wins.
    const Row rows[] = {
        {{{"TMP", tmp.path()}, {"TEMP", temp.path()}}, system.path(), tmp.path()},
        {{{"TMP", missing}, {"TEMP", temp.path()}}, system.path(), temp.path()},
        {{{"TMP", ""}, {"TEMP", missing}, {"TMPDIR", tmpdir.path()}}, system.path(), tmpdir.path()},
        {{{"TMPDIR", missing}}, system.path(), system.path()},
        {{}, missing, "/program"},
    };
    for (const Row& r : rows) {
        // QMap::value gives an empty string for names a row does not set.
        const auto env = [&](const char* name) { return r.environment.value(name); };
        EXPECT_EQ(chooseTemporaryFolder(env, r.systemTemp, "/program"), r.expected + "/");
    }
}

TEST(TemporaryFolder, ReadsTheEnvironment) {
    TestDir dir;
    const QByteArray saved = qgetenv("TMP");
    // The trailing "/./" must be tidied away, leaving the folder with one final slash.
    qputenv("TMP", dir.path().toLocal8Bit() + "/./");
    EXPECT_EQ(temporaryFolder(), dir.path() + "/");
    // qgetenv gives a null array when TMP was unset, so the test unsets it rather than leaving it
    // set but empty.
    if (saved.isNull())
        qunsetenv("TMP");
    else
        qputenv("TMP", saved);
}
