// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/id3v1_genres.h"
#include "tags/mp3_id3v1_tag.h"
#include "tags/tag_result.h"

#include "common/temp_dir.h"
#include "tag_bytes.h"

#include <gtest/gtest.h>

using namespace zentavo;
using tagbytes::Id3v1Fields;

namespace {

// Works like the APE helper, but reports the int result code from LoadFromStream, and only when a
// pointer is given.
TktMp3ID3v1Tag readBytes(const QByteArray& bytes, int* result = nullptr) {
    TktMp3ID3v1Tag tag;
    TagSource source(bytes);
    const int r = tag.LoadFromStream(source);
    if (result != nullptr) {
        *result = r;
    }
    return tag;
}

} // namespace

TEST(Id3v1TagTest, ReadsEveryFieldOfARevision11TagAtTheEnd) {
    // The field order is title, artist, album, year, comment, track, genre; genre byte 17 maps to
    // "Rock".
    Id3v1Fields fields{"Song", "Band", "Record", "1999", "Nice", 7, 17};
    int result = -1;
    // The record is read from the last 128 bytes, so the MPEG frame in front of it is skipped.
    const TktMp3ID3v1Tag tag = readBytes(tagbytes::mpegFrame() + tagbytes::id3v1(fields), &result);
    EXPECT_EQ(result, kTagResultOk);
    EXPECT_TRUE(tag.Loaded);
    EXPECT_TRUE(tag.Revision1);
    EXPECT_EQ(tag.Title, "Song");
    EXPECT_EQ(tag.Artist, "Band");
    EXPECT_EQ(tag.Album, "Record");
    EXPECT_EQ(tag.Year, "1999");
    EXPECT_EQ(tag.Comment, "Nice");
    EXPECT_EQ(tag.Track, 7);
    EXPECT_EQ(tag.TrackAsString, "7");
    EXPECT_EQ(tag.Genre, "Rock");
}

TEST(Id3v1TagTest, RevisionIsTakenFromTheByteBeforeTheTrack) {
    Id3v1Fields v11;
    v11.track = 0;
    // With track 0 the byte before the track slot is still zero, so the tag counts as revision 1.1
    // and the track text is "0" rather than empty.
    const TktMp3ID3v1Tag zeroTrack = readBytes(tagbytes::id3v1(v11));
    EXPECT_TRUE(zeroTrack.Revision1);
    EXPECT_EQ(zeroTrack.TrackAsString, "0");

    Id3v1Fields v10;
    v10.comment = "A comment that uses all thirty";
    ASSERT_EQ(v10.comment.size(), 30);
    // A 30-byte comment fills the byte before the track slot with a non-zero character, so the tag
    // reads as revision 1.0. Track is then 0, its text is empty, and the whole comment is kept.
    const TktMp3ID3v1Tag full = readBytes(tagbytes::id3v1(v10));
    EXPECT_FALSE(full.Revision1);
    EXPECT_EQ(full.Track, 0);
    EXPECT_EQ(full.TrackAsString, "");
    EXPECT_EQ(full.Comment, "A comment that uses all thirty");
}

TEST(Id3v1TagTest, FieldsPaddedWithSpacesAreTrimmed) {
    Id3v1Fields fields{QByteArray(30, ' '), "  Band   ", "\tAlbum ", "99  ", "x", -1, 0};
    // The title is five letters followed by 25 spaces, filling its whole 30-byte field. The artist
    // and album show that leading spaces and tabs are trimmed too.
    fields.title.replace(0, 5, "Title");
    const TktMp3ID3v1Tag tag = readBytes(tagbytes::id3v1(fields));
    EXPECT_EQ(tag.Title, "Title");
    EXPECT_EQ(tag.Artist, "Band");
    EXPECT_EQ(tag.Album, "Album");
    EXPECT_EQ(tag.Year, "99");
}

TEST(Id3v1TagTest, TextsAreUtf8WhenValidElseWindows1252) {
    // "\xE9" alone is not valid UTF-8, and 0x80 is the euro sign only in Windows-1252, not in
    // Latin-1, so the album shows which fallback is used.
    Id3v1Fields fields{"Caf\xC3\xA9", "Caf\xE9", "\x80uro", "", "", -1, 0};
    const TktMp3ID3v1Tag tag = readBytes(tagbytes::id3v1(fields));
    EXPECT_EQ(tag.Title, QString::fromUtf8("Café"));
    EXPECT_EQ(tag.Artist, QString::fromUtf8("Café"));
    EXPECT_EQ(tag.Album, QString::fromUtf8("€uro"));
}

TEST(Id3v1TagTest, GenreByteOutsideTheTableGivesOther) {
    const struct {
        int index;
        const char* name;
    } cases[] = {{0, "Blues"},   {12, "Other"},  {79, "Hard Rock"}, {147, "SynthPop"},
                 {148, "Other"}, {255, "Other"}, {-1, "Other"}};
    // 12 is the table's own "Other" entry and 147 is its last named entry. Any index from 148 up,
    // or below 0, falls back to "Other".
    for (const auto& c : cases) {
        EXPECT_EQ(id3v1GenreName(c.index), c.name) << c.index;
    }
    Id3v1Fields fields;
    fields.genre = 147;
    EXPECT_EQ(readBytes(tagbytes::id3v1(fields)).Genre, "SynthPop");
}

TEST(Id3v1TagTest, ShortSourcesAreReadFromTheStart) {
    // Exactly 128 bytes: the whole file is the record.
    const QByteArray record = tagbytes::id3v1({"T", "A", "", "", "", -1, 0});
    int result = -1;
    EXPECT_EQ(readBytes(record, &result).Title, "T");
    EXPECT_EQ(result, kTagResultOk);
    // Fewer bytes read as if zero-filled.
    const TktMp3ID3v1Tag shortTag = readBytes(record.first(40), &result);
    EXPECT_EQ(result, kTagResultOk);
    EXPECT_EQ(shortTag.Artist, "A");
    EXPECT_EQ(shortTag.Genre, "Blues");
}

TEST(Id3v1TagTest, MissingMarkerGivesReadErrorAndEmptyFields) {
    int result = -1;
    // 300 bytes with no marker in the last 128 give a read error, leave Loaded false and keep
    // every text empty. An empty source gives the same code.
    const TktMp3ID3v1Tag tag = readBytes(QByteArray(300, 'x'), &result);
    EXPECT_EQ(result, kTagResultReadError);
    EXPECT_FALSE(tag.Loaded);
    EXPECT_TRUE(tag.Title.isEmpty());
    EXPECT_TRUE(tag.Genre.isEmpty());
    readBytes(QByteArray(), &result);
    EXPECT_EQ(result, kTagResultReadError);
}

TEST(Id3v1TagTest, LoadFromFileSetsTheFileNameOnlyOnSuccess) {
    TestDir dir;
    const QString good = dir.write("good.mp3", tagbytes::id3v1({"T", "", "", "", "", 1, 2}));
    const QString bad = dir.write("bad.mp3", QByteArray(200, '\0'));
    TktMp3ID3v1Tag tag;
    EXPECT_EQ(tag.LoadFromFile(good), kTagResultOk);
    EXPECT_EQ(tag.FileName, good);
    EXPECT_EQ(tag.LoadFromFile(bad), kTagResultReadError);
    // A failed load clears both FileName and the fields set by the earlier good load.
    EXPECT_TRUE(tag.FileName.isEmpty());
    EXPECT_TRUE(tag.Title.isEmpty());
    EXPECT_EQ(tag.LoadFromFile(dir.file("missing.mp3")), kTagResultFileMissing);
    // A directory exists, so it is not reported as missing, but it cannot be read as a tag.
    EXPECT_EQ(tag.LoadFromFile(dir.path()), kTagResultReadError);
}
