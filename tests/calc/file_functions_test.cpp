// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/token_kind.h"
#include "calc_test_support.h"
#include "common/raw_tree.h"
#include "common/temp_dir.h"
#include "platform/file_name.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace zentavo;

namespace {

// Makes a path into a calculator string literal and doubles inner quotes, so names such as
// it's.txt survive.
QString quoted(const QString& text) {
    return u'\'' + QString(text).replace(u"'"_qs, u"''"_qs) + u'\'';
}

// Builds function('path'), so any temporary path can be passed.
Evaluated call(const char* function, const QString& path) {
    return evaluate(QString::fromLatin1(function) + u'(' + quoted(path) + u')');
}

} // namespace

TEST(FileFunctions, NamesAndParts) {
    // Names split at the last slash and the extension at the last dot of the name. A dot in a
    // folder is ignored, and a name that starts with a dot is entirely extension. extract_file_dir
    // drops the trailing slash except at the root, while extract_file_path keeps it.
    expectRows({
        {"extract_file_name('/a/b/photo.jpg')", "photo.jpg"},
        {"extract_file_ext('/a/b/photo.tar.gz')", ".gz"},
        {"extract_file_ext('/a.b/photo')", ""},
        {"extract_file_ext('.profile')", ".profile"},
        {"extract_file_dir('/a/b/photo.jpg')", "/a/b"},
        {"extract_file_dir('/photo.jpg')", "/"},
        {"extract_file_path('/a/b/photo.jpg')", "/a/b/"},
        {"extract_file_path('photo.jpg')", ""},
        {"extract_file_name(1)", "CalcErr-00001: Type mismatch in 'extract_file_name' function."},
    });
}

TEST(FileFunctions, MissingFilesGiveNeutralValues) {
    const TestDir dir;
    const QString missing = dir.file(u"missing.txt"_qs);
    // A missing file gives 0, False, an empty version and serial 0 for its date; only
    // extract_file_text reports an error, and that error names the path.
    EXPECT_EQ(call("file_size", missing).text, u"0"_qs);
    EXPECT_EQ(call("file_exists", missing).text, u"False"_qs);
    EXPECT_EQ(call("dir_exists", missing).text, u"False"_qs);
    EXPECT_EQ(call("file_version", missing).text, u""_qs);
    EXPECT_EQ(
        evaluate(u"date_time_diff(file_last_modified(%1), 0) = 0"_qs.arg(quoted(missing))).text,
        u"True"_qs);
    EXPECT_TRUE(call("extract_file_text", missing)
                    .text.startsWith(u"Calculation error: Cannot open file \""_qs + missing));
}

TEST(FileFunctions, ExistingFilesAndFolders) {
    const TestDir dir;
    // file_size counts all nine bytes, while extract_file_text returns five characters.
    const QString file = dir.write(u"it's.txt"_qs, QByteArray("\xEF\xBB\xBFh\xC3\xA9llo"));
    dir.write(u"sub/other.bin"_qs, QByteArray(70, 'x'));
    EXPECT_EQ(call("file_size", file).text, u"9"_qs);
    // The wildcard picks up other.bin's 70 bytes, and a folder's own size is 0.
    EXPECT_EQ(call("file_size", dir.file(u"sub/*.bin"_qs)).text, u"70"_qs);
    EXPECT_EQ(call("file_size", dir.path()).text, u"0"_qs);
    // Only the low 32 bits of the size count.
    QFile big(dir.file(u"big.bin"_qs));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    // 4 GiB is exactly 2^32, so the truncated size of this file is 7.
    ASSERT_TRUE(big.resize(4LL * 1024 * 1024 * 1024 + 7));
    big.close();
    EXPECT_EQ(call("file_size", big.fileName()).text, u"7"_qs);
    EXPECT_EQ(call("file_exists", file).text, u"True"_qs);
    // file_exists is false for a folder, and dir_exists is the check that covers folders.
    EXPECT_EQ(call("file_exists", dir.file(u"sub"_qs)).text, u"False"_qs);
    EXPECT_EQ(call("dir_exists", dir.file(u"sub"_qs)).text, u"True"_qs);
    EXPECT_EQ(call("extract_file_text", file).text, u"h\u00e9llo"_qs);
    EXPECT_EQ(call("file_version", file).text, u""_qs);
    const Evaluated modified = call("file_last_modified", file);
    EXPECT_EQ(modified.kind, tkDateTime);
    // 0.01 of a day is about 14 minutes, the margin allowed between now and the modification time.
    EXPECT_EQ(
        evaluate(u"date_time_diff(date_time, file_last_modified(%1)) < 0.01"_qs.arg(quoted(file)))
            .text,
        u"True"_qs);
    EXPECT_EQ(evaluate(u"date_time_diff(file_created(%1), 0) > 0"_qs.arg(quoted(file))).text,
              u"True"_qs);
    EXPECT_EQ(evaluate(u"date_time_diff(file_last_accessed(%1), 0) > 0"_qs.arg(quoted(file))).text,
              u"True"_qs);
}

// "*" and "?" are ordinary characters of a name here: an entry of exactly that name wins over the
// pattern, which applies only when there is none. A name whose bytes are not UTF-8 reads its own
// file, never the one Qt would take it for.
TEST(FileFunctions, ExactNamesWinOverPatterns) {
    const TestDir dir;
    dir.write(u"a*.bin"_qs, QByteArray(5, 'x'));
    dir.write(u"ab.bin"_qs, QByteArray(70, 'x'));
    dir.write(u"b?"_qs, QByteArray(3, 'x'));
    dir.write(u"bc"_qs, QByteArray(9, 'x'));
    EXPECT_EQ(call("file_size", dir.file(u"a*.bin"_qs)).text, u"5"_qs);
    EXPECT_EQ(call("file_size", dir.file(u"b?"_qs)).text, u"3"_qs);
    // No entry is literally '?c', so the pattern applies and matches bc; '?B.BIN' matching ab.bin
    // shows the pattern ignores case.
    EXPECT_EQ(call("file_size", dir.file(u"?c"_qs)).text, u"9"_qs);
    EXPECT_EQ(call("file_size", dir.file(u"?B.BIN"_qs)).text, u"70"_qs);
    // Two raw entries are written, so a path that lost the first name's bytes would land on the
    // second file, whose content is 'x'.
    ASSERT_TRUE(test::writeRaw(dir.path(), "caf\xE9", "latin-1"));
    ASSERT_TRUE(test::writeRaw(dir.path(), "caf\xEF\xBF\xBD", "x"));
    // decodeFileName turns the raw bytes into a QString that the file functions map back to this
    // same entry, giving its size 7 and content latin-1.
    const QString latin1 = platform::decodeFileName(QByteArray(dir.path().toUtf8() + "/caf\xE9"));
    EXPECT_EQ(call("file_size", latin1).text, u"7"_qs);
    EXPECT_EQ(call("file_exists", latin1).text, u"True"_qs);
    EXPECT_EQ(call("extract_file_text", latin1).text, u"latin-1"_qs);
}

TEST(FileFunctions, TextReadsAreBounded) {
    const TestDir dir;
    // 2^20 + 1 bytes is one byte over the limit, and the message states the limit.
    const QString big = dir.write(u"big.txt"_qs, QByteArray((1 << 20) + 1, 'a'));
    EXPECT_EQ(call("extract_file_text", big).text,
              u"Calculation error: File \"%1\" is larger than 1048576 bytes"_qs.arg(big));
    // A device such as /dev/zero is refused at open time and not read.
    EXPECT_TRUE(call("extract_file_text", u"/dev/zero"_qs)
                    .text.startsWith(u"Calculation error: Cannot open file \"/dev/zero\""_qs));
    // Bytes that are not valid UTF-8 are decoded as the single-byte code page the file name gives.
    const QString legacy = dir.write(u"cp1252.txt"_qs, QByteArray("caf\xE9"));
    EXPECT_EQ(call("extract_file_text", legacy).text, u"caf\u00e9"_qs);
    // The length of 6 keeps the embedded zero bytes, and the FF FE byte order mark selects UTF-16
    // little-endian, giving 'hi'.
    const QString utf16 = dir.write(u"utf16.txt"_qs, QByteArray("\xFF\xFEh\0i\0", 6));
    EXPECT_EQ(call("extract_file_text", utf16).text, u"hi"_qs);
}
