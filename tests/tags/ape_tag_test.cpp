// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/ape_tag.h"

#include "common/temp_dir.h"
#include "tag_bytes.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace zentavo;

namespace {

// Wraps the bytes in a TagSource, runs LoadFromStream and returns the tag by value. The loader's
// bool is written to found only when a pointer is given, so tests that check only the fields can
// leave it out.
TktApeTag readBytes(const QByteArray& bytes, bool* found = nullptr) {
    TktApeTag tag;
    TagSource source(bytes);
    const bool result = tag.LoadFromStream(source);
    if (found != nullptr) {
        *found = result;
    }
    return tag;
}

} // namespace

TEST(ApeTagTest, ReadsFooterAndItemsAtTheEndOfTheFile) {
    const QByteArray ape = tagbytes::apeTag({{"Title", "Song"}, {"Artist", "Band"}});
    bool found = false;
    // The tag comes after an MPEG frame, so the reader has to find the footer at the end of the
    // data, not at its start. Size equals the length of the generated tag bytes, and Fields keeps
    // the items in file order, so index 1 is the second item written.
    const TktApeTag tag = readBytes(tagbytes::mpegFrame() + ape, &found);
    EXPECT_TRUE(found);
    EXPECT_TRUE(tag.Exists());
    EXPECT_EQ(tag.Version(), 2000);
    EXPECT_EQ(tag.Size(), ape.size());
    ASSERT_EQ(tag.Fields().size(), 2);
    EXPECT_EQ(tag.Fields()[1].Name, "Artist");
    EXPECT_EQ(tag.Fields()[1].Value, "Band");
}

TEST(ApeTagTest, FieldValueIgnoresCaseAndTakesTheFirstOfEqualKeys) {
    // Both "Title" and "TITLE" are stored. A lookup in any case returns the first of them, and a
    // key that is absent gives an empty string.
    const TktApeTag tag =
        readBytes(tagbytes::apeTag({{"Title", "First"}, {"TITLE", "Second"}, {"Year", "2001"}}));
    EXPECT_EQ(tag.FieldValue("title"), "First");
    EXPECT_EQ(tag.FieldValue("YEAR"), "2001");
    EXPECT_EQ(tag.FieldValue("Album"), "");
}

TEST(ApeTagTest, LongValuesKeepTheirStartAndTheNextItemIsStillRead) {
    // The value is 300 bytes, 150 'a' then 150 'b'. The expected text is 150 'a' plus 100 'b', so
    // stored values are cut at 250 bytes, while the reader still steps over the full declared
    // length to reach "Title".
    const QByteArray longValue = QByteArray(150, 'a') + QByteArray(150, 'b');
    const TktApeTag tag = readBytes(tagbytes::apeTag({{"Comment", longValue}, {"Title", "T"}}));
    EXPECT_EQ(tag.FieldValue("Comment"), QString(QByteArray(150, 'a') + QByteArray(100, 'b')));
    EXPECT_EQ(tag.FieldValue("Title"), "T");
}

TEST(ApeTagTest, UnicodeValueCutInsideACharacterStaysUtf8) {
    // 249 ASCII bytes, then "é" (2 bytes) straddles the 250-byte limit.
    const QByteArray value = QByteArray(249, 'x') + "\xC3\xA9" + "tail";
    const TktApeTag tag = readBytes(tagbytes::apeTag({{"Comment", value}}));
    // The x run fills 249 bytes and the two-byte character would end at byte 251, so the whole
    // character is dropped rather than half of it.
    EXPECT_EQ(tag.FieldValue("Comment"), QString(QByteArray(249, 'x')));
    // decodeApeValue trims the spaces around the value. Bytes that are not valid UTF-8, as in the
    // next call, are read as single-byte characters, so both calls give "été".
    EXPECT_EQ(decodeApeValue("  \xC3\xA9t\xC3\xA9  "), QString::fromUtf8("été"));
    EXPECT_EQ(decodeApeValue("\xE9t\xE9"), QString::fromUtf8("été"));
}

TEST(ApeTagTest, TagNotAtTheVeryEndIsNotFound) {
    bool found = true;
    // The 128-byte ID3v1 record puts the APE footer outside the last 32 bytes, so nothing is found
    // and Exists stays false.
    const QByteArray bytes = tagbytes::apeTag({{"Title", "T"}}) + tagbytes::id3v1({});
    EXPECT_FALSE(readBytes(bytes, &found).Exists());
    EXPECT_FALSE(found);
    // The 8 marker bytes and 24 zeros make exactly 32 bytes, so a footer with nothing before it is
    // rejected.
    readBytes(QByteArray("APETAGEX") + QByteArray(24, '\0'), &found);
    EXPECT_FALSE(found); // a file of 32 bytes or fewer holds no tag
}

TEST(ApeTagTest, LyingSizesAndCountsEndTheItemsWithoutOverreading) {
    // Declared item count far above the items present.
    QByteArray manyItems = tagbytes::apeTag({{"Title", "T"}});
    // size - 16 is the item-count field of the 32-byte footer. With a count of 0xFFFFFFFF the loop
    // still stops after the one item that the bytes hold.
    manyItems.replace(manyItems.size() - 16, 4, tagbytes::le32(0xFFFFFFFF));
    EXPECT_EQ(readBytes(manyItems).Fields().size(), 1);

    // A value length beyond the tag: the item keeps what is there and nothing follows it.
    QByteArray longValue = tagbytes::apeTag({{"Title", "Short"}, {"Artist", "B"}});
    // The generated tag has no header, so offset 0 is the first item's value length. 0x7FFFFFFF
    // stretches that value past the end of the tag, which leaves no room for "Artist".
    longValue.replace(0, 4, tagbytes::le32(0x7FFFFFFF));
    const TktApeTag cut = readBytes(longValue);
    ASSERT_EQ(cut.Fields().size(), 1);
    // The value runs on past "Short" into whatever bytes remain, so only its start is checked.
    EXPECT_TRUE(cut.FieldValue("Title").startsWith("Short"));

    // A tag size beyond the file or inside the footer: the footer is found, no items.
    for (const quint32 size : {0xFFFFFFF0u, 10u}) {
        QByteArray bytes = tagbytes::apeTag({{"Title", "T"}});
        // size - 20 is the footer's tag-size field. 0xFFFFFFF0 reaches before the start of the
        // data and 10 is smaller than the footer itself. In both cases the footer still counts as
        // found, but no items are read.
        bytes.replace(bytes.size() - 20, 4, tagbytes::le32(size));
        bool found = false;
        const TktApeTag tag = readBytes(bytes, &found);
        EXPECT_TRUE(found);
        EXPECT_TRUE(tag.Fields().isEmpty());
    }

    // A key without its zero byte.
    QByteArray noZero = tagbytes::apeTag({{"Title", "T"}});
    // Offset 8 is the first key, after the item's 4-byte length and 4-byte flags. "Title\0T"
    // becomes "TitleXT", so the key has no terminating zero and no item is kept.
    noZero.replace(8, 7, "TitleXT");
    EXPECT_TRUE(readBytes(noZero).Fields().isEmpty());
}

TEST(ApeTagTest, LoadFromFileThrowsWhenTheFileCannotBeOpened) {
    TestDir dir;
    TktApeTag tag;
    // A file that cannot be opened throws rather than returning false. The same object then loads
    // a written file, and its lookup ignores case.
    EXPECT_THROW(tag.LoadFromFile(dir.file("missing.ape")), std::runtime_error);
    const QString file = dir.write("a.ape", tagbytes::apeTag({{"Album", "X"}}));
    EXPECT_TRUE(tag.LoadFromFile(file));
    EXPECT_EQ(tag.FieldValue("album"), "X");
}
