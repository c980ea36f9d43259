// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/temp_dir.h"
#include "engine/apply_action.h"
#include "engine/engine_error.h"
#include "engine/file_tags.h"
#include "engine/name_expression.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace zentavo {
namespace {

// Builds a 128-byte ID3v1.1 record: "TAG", three 30-byte fields, a 4-byte year and a 28-byte
// comment. A zero byte, the track and the genre follow. Each field is padded with zero bytes or
// cut to its size.
QByteArray id3v1Record(const char* title, const char* artist) {
    QByteArray record("TAG");
    auto field = [&record](const char* text, int size) {
        QByteArray bytes(text);
        bytes.resize(size, '\0');
        record += bytes;
    };
    field(title, 30);
    field(artist, 30);
    field("Album", 30);
    field("1999", 4);
    field("", 28);
    record += '\0';
    record += char(7);  // track, revision 1.1
    record += char(17); // genre
    return record;
}

// Writes the size 7 bits per byte, most significant first, with each top bit clear: 300 gives 0,
// 0, 2, 44.
QByteArray syncsafe(int size) {
    QByteArray out(4, '\0');
    for (int i = 3; i >= 0; --i, size >>= 7)
        out[i] = char(size & 0x7f);
    return out;
}

// An ID3v2.3 tag with one TPE1 frame, then a few bytes of no audio.
QByteArray id3v2WithArtist(const QByteArray& artist) {
    // A v2.3 frame: its id, a plain big-endian 4-byte size, two flag bytes, an encoding byte of 0
    // for ISO-8859-1, then the text.
    QByteArray frame("TPE1");
    // The size counts the encoding byte as well as the text.
    const int size = int(artist.size()) + 1;
    // The empty QByteArray makes the following + signs join bytes instead of adding chars as
    // integers.
    frame += char(size >> 24) + QByteArray() + char(size >> 16) + char(size >> 8) + char(size);
    frame += QByteArray(2, '\0');
    frame += '\0';
    frame += artist;
    // Header: "ID3", version 3, revision 0, no flags, then the syncsafe size of the frames that
    // follow.
    QByteArray tag("ID3");
    tag += char(3);
    tag += char(0);
    tag += char(0);
    tag += syncsafe(int(frame.size()));
    return tag + frame + QByteArray(64, '\0');
}

TActionResult evaluateOn(const QString& line, const QString& value,
                         const QString& path = QStringLiteral("/music/a.mp3")) {
    // File index 4 shows as <FILENO> 5, and the initial name is "first".
    return ApplyAction(line, false, 4, value, QStringLiteral("first"), QStringLiteral("mp3"), path);
}

TEST(NameExpressionTest, ActionExpressions) {
    struct Row {
        const char16_t* line;
        const char16_t* value;
        const char16_t* expected;
    };
    // By default CR, LF and tab vanish from the result, and a written \r\n inside a formula does
    // not break it. An empty formula keeps the value, and kte_expr(1+2) in plain text yields 3. A
    // variable inside quotes, or one that arrives in the value, is not substituted.
    const Row rows[] = {
        {u"EXPRESSION:<CURRENT_NAME>;", u"photo", u"photo"},
        {u"EXPRESSION:upper(<CURRENT_NAME>);", u"Bob's", u"BOB'S"},
        {u"EXPRESSION:<fileno>;", u"x", u"5"},
        {u"EXPRESSION:lpad(to_string(<FILENO>), 6, '0') + '_' + <Current_Name>;", u"x",
         u"000005_x"},
        {u"EXPRESSION:<INITIAL_NAME> + '-' + <CURRENT_NAME>;", u"now", u"first-now"},
        {u"EXPRESSION:<FILE_PATH>;", u"x", u"/music/a.mp3"},
        {u"EXPRESSION:'a' + char(13) + char(10) + 'b' + char(9);", u"x", u"ab"},
        {u"EXPRESSION:'a' +\\r\\n'b';", u"x", u"ab"},
        {u"EXPRESSION:;", u"kept", u"kept"},
        {u"EXPRESSION:name kte_expr(1+2);", u"x", u"name 3"},
        {u"EXPRESSION:<CURRENT_NAME> + '<FILENO>';", u"<FILENO>", u"<FILENO>5"},
        // Written by hand without the closing ";".
        {u"EXPRESSION:1+1", u"x", u"2"},
        {u"EXPRESSION:<CURRENT_NAME> + '_1'", u"x", u"x_1"},
    };
    for (const Row& row : rows) {
        const TActionResult r =
            evaluateOn(QString::fromUtf16(row.line), QString::fromUtf16(row.value));
        EXPECT_EQ(r.Error, "") << QString::fromUtf16(row.line).toStdString();
        EXPECT_EQ(r.Value, QString::fromUtf16(row.expected))
            << QString::fromUtf16(row.line).toStdString();
    }
}

TEST(NameExpressionTest, ExtensionExpressionsSeeTheExtensionParts) {
    // For the extension list the initial name is the initial extension, so "was" comes before
    // "now".
    const TActionResult r = ApplyAction("EXPRESSION:<INITIAL_NAME> + <CURRENT_NAME>;", true, 0,
                                        "now", "name", "was", "/x/name.was");
    EXPECT_EQ(r.Value, "wasnow");
}

TEST(NameExpressionTest, FailuresNameTheSubstitutedText) {
    // The message shows the substituted formula, with the value quoted and its quote doubled.
    const TActionResult bad = evaluateOn("EXPRESSION:upper(<CURRENT_NAME>;", "it's");
    EXPECT_EQ(bad.Error, "Unable to process expression:\r\nupper('it''s'.");
    EXPECT_EQ(evaluateOn("EXPRESSION:nosuchfunction(1);", "x").Error,
              "Unable to process expression:\r\nnosuchfunction(1).");
}

TEST(NameExpressionTest, FloatResultsTakeTheUserDecimalSeparator) {
    // The locale is restored before the checks, so later tests keep English.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const TActionResult r = evaluateOn("EXPRESSION:1/4;", "x");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(r.Value, "0,25");
    EXPECT_EQ(evaluateOn("EXPRESSION:1/4;", "x").Value, "0.25");
}

TEST(NameExpressionTest, ExtendedLogKeepsLineBreaks) {
    TNameExpressionInput input;
    input.Expression = QStringLiteral("<INITIAL_NAME> + char(13) + char(10) + <FILE_PATH>");
    input.FilePath = QStringLiteral("/out/b.txt");
    input.CurrentValue = QStringLiteral("/out/b.txt");
    input.InitialValue = QStringLiteral("/in/a.txt");
    input.FileNumber = QStringLiteral("1");
    // With RemoveLineBreaks off, CR and LF stay in the result. A failing formula makes
    // EvaluateNameExpression throw EngineError, whereas ApplyAction returns the message in Error.
    input.RemoveLineBreaks = false;
    EXPECT_EQ(EvaluateNameExpression(input), "/in/a.txt\r\n/out/b.txt");
    input.Expression = QStringLiteral("nosuchfunction(<FILE_PATH>)");
    EXPECT_THROW(EvaluateNameExpression(input), EngineError);
}

TEST(NameExpressionTest, TagVariablesFromEachKindOfTag) {
    TestDir dir;
    // The ID3v1 record fills the last 128 bytes, after 256 zero bytes.
    const QString v1Only =
        dir.write("v1.mp3", QByteArray(256, '\0') + id3v1Record("Song", "O'Brien"));
    const QString v2 = dir.write("v2.mp3", id3v2WithArtist("Band"));
    const QString none = dir.write("none.mp3", QByteArray(256, '\0'));

    const QString line = QStringLiteral("EXPRESSION:<MP3TAG_ARTIST> + ' - ' + <mp3tag_title>;");
    EXPECT_EQ(evaluateOn(line, "x", v1Only).Value, "O'Brien - Song");
    // The v2 tag holds only an artist, so the title is empty.
    EXPECT_EQ(evaluateOn(line, "x", v2).Value, "Band - ");
    // Year and track join as text: 1999 and 7 give 19997.
    EXPECT_EQ(evaluateOn("EXPRESSION:<MP3TAG_YEAR> + <MP3TAG_TRACK>;", "x", v1Only).Value, "19997");
    // A file with no tag, like a missing file, makes any tag variable fail the whole expression.
    EXPECT_EQ(evaluateOn(line, "x", none).Error,
              "Unable to process expression:\r\n<MP3TAG_ARTIST> + ' - ' + <mp3tag_title>.");
    EXPECT_EQ(evaluateOn(line, "x", dir.file("missing.mp3")).Error,
              "Unable to process expression:\r\n<MP3TAG_ARTIST> + ' - ' + <mp3tag_title>.");
}

TEST(NameExpressionTest, TagCacheReadsEachFileOnce) {
    TestDir dir;
    const QString path = dir.write("a.mp3", id3v2WithArtist("First"));
    TFileTagCache cache;
    // ASSERT stops the test before the later dereference if no tags came back.
    ASSERT_TRUE(cache.tags(path));
    // Rewriting the file after the first read does not change what the cache returns for that
    // path.
    dir.write("a.mp3", id3v2WithArtist("Second"));
    EXPECT_EQ((*cache.tags(path))[tvArtist], "First");
    const QString other = dir.write("b.mp3", id3v2WithArtist("Other"));
    EXPECT_EQ((*cache.tags(other))[tvArtist], "Other");
}

} // namespace
} // namespace zentavo
