// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text_codec.h"

#include <gtest/gtest.h>

using namespace zentavo::platform;

TEST(TextCodec, ByteOrderMarks) {
    struct Row {
        QByteArray bytes;
        TextEncoding encoding;
        QString text;
    };
    // A mark picks the encoding and is dropped from the text. Without one the result is Ansi, yet
    // bytes that are valid UTF-8 decode as UTF-8: "caf\xC3\xA9" and "caf\xE9" both give café, and
    // other bytes such as 80 9F go through Windows-1252. Empty input gives Ansi and an empty
    // string.
    const Row rows[] = {
        {QByteArray("\xEF\xBB\xBF"
                    "caf\xC3\xA9"),
         TextEncoding::Utf8, QStringLiteral(u"café")},
        {QByteArray("\xFF\xFE"
                    "a\0b\0",
                    6),
         TextEncoding::Utf16LE, QStringLiteral("ab")},
        {QByteArray("\xFE\xFF\0a\0b", 6), TextEncoding::Utf16BE, QStringLiteral("ab")},
        {QByteArray("caf\xC3\xA9"), TextEncoding::Ansi, QStringLiteral(u"café")},
        {QByteArray("caf\xE9"), TextEncoding::Ansi, QStringLiteral(u"café")},
        {QByteArray("\x80\x9F"), TextEncoding::Ansi, QStringLiteral(u"€Ÿ")},
        {QByteArray(), TextEncoding::Ansi, QString()},
    };
    for (const Row& r : rows) {
        TextEncoding found{};
        // Bytes print in hex so a failing row can be found.
        EXPECT_EQ(decodeTextAuto(r.bytes, &found), r.text) << r.bytes.toHex().constData();
        EXPECT_EQ(found, r.encoding) << r.bytes.toHex().constData();
    }
}

TEST(TextCodec, Utf8Validity) {
    EXPECT_TRUE(isValidUtf8("plain"));
    EXPECT_TRUE(isValidUtf8("\xF0\x9F\x8E\xB5"));  // U+1F3B5
    EXPECT_FALSE(isValidUtf8("\xC0\xAF"));         // overlong "/"
    EXPECT_FALSE(isValidUtf8("\xED\xA0\x80"));     // surrogate
    EXPECT_FALSE(isValidUtf8("\xE2\x82"));         // truncated
    EXPECT_FALSE(isValidUtf8("\xF4\x90\x80\x80")); // beyond U+10FFFF
}

TEST(TextCodec, Windows1252RoundTripAndReplacement) {
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    // All 256 byte values, including those to which Windows-1252 assigns no character, must come
    // back unchanged after decoding and encoding.
    EXPECT_EQ(encodeWindows1252(decodeWindows1252(all)), all);
    // Each character outside the code page becomes one '?': Я gives '?', € gives 80, and the
    // two-unit U+1F3B5 gives a single '?'.
    EXPECT_EQ(encodeWindows1252(QStringLiteral(u"Я€\U0001F3B5x")), QByteArray("?\x80?x"));
}

TEST(TextCodec, EncodeWithMarks) {
    // With the flag true the mark comes first; with it false no mark is written, so "a" in
    // UTF-16BE is just 00 61.
    EXPECT_EQ(encodeText(u"a", TextEncoding::Utf8, true), QByteArray("\xEF\xBB\xBF"
                                                                     "a"));
    EXPECT_EQ(encodeText(u"a", TextEncoding::Utf16LE, true), QByteArray("\xFF\xFE"
                                                                        "a\0",
                                                                        4));
    EXPECT_EQ(encodeText(u"a", TextEncoding::Utf16BE, false), QByteArray("\0a", 2));
}

TEST(TextCodec, AppendUtf8MatchesQt) {
    const char16_t high = 0xD83C, low = 0xDFB5;
    const QString cases[] = {
        QString(),
        QStringLiteral(u"plain ascii"),
        QStringLiteral(u"ß€Я\u07FF\u0800\uFFFF"),
        QStringLiteral(u"pair \U0001F3B5 then text é"),
        QString(QChar(high)) + u"x",    // unpaired high half
        u"x" + QString(QChar(low)),     // unpaired low half
        u"end " + QString(QChar(high)), // high half at the end
    };
    for (const QString& text : cases) {
        QByteArray out("prefix");
        // Output is appended after the bytes already there and must match Qt's own toUtf8 in every
        // case, unpaired halves included.
        appendUtf8(out, text);
        EXPECT_EQ(out, "prefix" + text.toUtf8()) << text.toStdString();
    }
    // ASCII runs are copied four units at a time: a break anywhere in them is still seen.
    for (const char16_t unit : {char16_t(0), char16_t(0xE9), high, low}) {
        // Ten positions cover each offset within two four-unit groups plus the two units left
        // after them.
        for (int at = 0; at < 10; ++at) {
            QString text(10, u'a');
            text[at] = QChar(unit);
            QByteArray out;
            appendUtf8(out, text);
            EXPECT_EQ(out, text.toUtf8()) << at;
        }
    }
}
