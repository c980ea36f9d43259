// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/id3v2_frame_text.h"

#include "tag_bytes.h"

#include <gtest/gtest.h>

using namespace zentavo;
using tagbytes::textData;
using tagbytes::utf16be;
using tagbytes::utf16le;

namespace {

// These are the two UTF-16 byte-order marks and a two-byte zero that ends a UTF-16 value.
const QByteArray kLeMark("\xFF\xFE", 2);
const QByteArray kBeMark("\xFE\xFF", 2);
const QByteArray kZero16(2, '\0');

} // namespace

TEST(TextFrameTest, DecodesTheFourEncodings) {
    // Mixes ASCII, a character outside Latin-1 and é, so every encoding path has to handle
    // multi-byte characters.
    const QString snow = QString::fromUtf8("Snow ☃ é");
    const struct {
        const char* name;
        QByteArray data;
        QString expected;
    } cases[] = {
        {"latin1 as Windows-1252", textData(0, "Caf\xE9 \x80"), QString::fromUtf8("Café €")},
        {"latin1 valid UTF-8", textData(0, "Caf\xC3\xA9"), QString::fromUtf8("Café")},
        {"utf16 little-endian mark", textData(1, kLeMark + utf16le(snow)), snow},
        {"utf16 big-endian mark", textData(1, kBeMark + utf16be(snow)), snow},
        {"utf16 odd last byte", textData(1, kLeMark + utf16le("ab") + "c"), "ab"},
        {"utf16be", textData(2, utf16be(snow)), snow},
        {"utf8", textData(3, snow.toUtf8()), snow},
        {"no encoding byte", QByteArray("\x54itle"), "Title"},
        {"trailing zero dropped", textData(3, QByteArray("Title", 6)), "Title"},
        {"trailing zero unit dropped", textData(2, utf16be("Ab") + kZero16), "Ab"},
        {"empty", QByteArray(), ""},
        {"encoding only", textData(1, QByteArray()), ""},
    };
    // Encoding 0 is read as UTF-8 when valid and as Windows-1252 otherwise. 1 follows its
    // byte-order mark, 2 is big-endian UTF-16 without a mark, and 3 is UTF-8. A first byte outside
    // 0–3 is kept as text. A lone trailing UTF-16 byte and a final terminator are dropped.
    for (const auto& c : cases) {
        EXPECT_EQ(decodeTextFrame(c.data), c.expected) << c.name;
    }
}

TEST(TextFrameTest, SeveralValuesAreJoinedWithCrLf) {
    // A zero between values becomes CRLF and the final terminator adds no empty value. Two zeros
    // in a row keep an empty value between them.
    EXPECT_EQ(decodeTextFrame(textData(3, QByteArray("One\0Two\0", 8))), "One\r\nTwo");
    EXPECT_EQ(decodeTextFrame(textData(0, QByteArray("A\0\0B", 4))), "A\r\n\r\nB");
    EXPECT_EQ(decodeTextFrame(textData(2, utf16be("One") + kZero16 + utf16be("Two"))),
              "One\r\nTwo");
    // With marks, every value carries its own, in either byte order.
    EXPECT_EQ(
        decodeTextFrame(textData(1, kLeMark + utf16le("One") + kZero16 + kLeMark + utf16le("Two") +
                                        kZero16 + kBeMark + utf16be("Three") + kZero16)),
        "One\r\nTwo\r\nThree");
}

TEST(CommentFrameTest, TextFollowsLanguageAndDescription) {
    const struct {
        const char* name;
        QByteArray data;
        QString description;
        QString text;
    } cases[] = {
        {"latin1",
         textData(0, QByteArray("eng"
                                "desc\0Great song",
                                18)),
         "desc", "Great song"},
        {"latin1 text ends at zero", textData(0, QByteArray("engd\0Text\0junk", 14)), "d", "Text"},
        {"utf8 no description", textData(3, QByteArray("eng\0\xC3\xA9t\xC3\xA9", 9)), "",
         QString::fromUtf8("été")},
        {"utf16 marks",
         textData(1,
                  "eng" + kBeMark + utf16be("D") + kZero16 + kLeMark + utf16le("Text") + kZero16),
         "D", "Text"},
        {"utf16be",
         textData(2, "eng" + utf16be("D") + kZero16 + utf16be("Te") + kZero16 + utf16be("xt")), "D",
         "Text"},
        {"no text", textData(0, QByteArray("engdesc")), "desc", ""},
        {"truncated", textData(1, QByteArray("en")), "", ""},
        {"empty", QByteArray(), "", ""},
    };
    // After the encoding byte come three language bytes, then a description ended by a terminator
    // as wide as the encoding's units, then the text. Latin-1 text stops at its first zero, and
    // data too short for the language gives empty strings.
    for (const auto& c : cases) {
        const TCommentFrame comment = decodeCommentFrame(c.data);
        EXPECT_EQ(comment.Description, c.description) << c.name;
        EXPECT_EQ(comment.Text, c.text) << c.name;
    }
    // The language comes back as its three bytes even when the description is empty.
    EXPECT_EQ(decodeCommentFrame(textData(0, QByteArray("deu\0x", 5))).Language, "deu");
}

TEST(UserUrlFrameTest, UrlFollowsTheDescriptionInItsEncoding) {
    const struct {
        const char* name;
        QByteArray data;
        QString description;
        QString url;
    } cases[] = {
        {"latin1", textData(0, QByteArray("Home\0http://a.example/", 22)), "Home",
         "http://a.example/"},
        {"utf16", textData(1, kLeMark + utf16le("Home") + kZero16 + "http://b/"), "Home",
         "http://b/"},
        {"utf16be", textData(2, utf16be("H") + kZero16 + QByteArray("http://c/\0x", 11)), "H",
         "http://c/"},
        {"utf8 empty description", textData(3, QByteArray("\0http://d/", 10)), "", "http://d/"},
        {"no url", textData(0, "Home"), "Home", ""},
    };
    // The description is decoded in the frame's encoding, but the URL after it is read as plain
    // bytes in every case, even after a UTF-16 description. The URL ends at a zero and is empty
    // when nothing follows the description.
    for (const auto& c : cases) {
        const TUserUrlFrame url = decodeUserUrlFrame(c.data);
        EXPECT_EQ(url.Description, c.description) << c.name;
        EXPECT_EQ(url.URL, c.url) << c.name;
    }
}
