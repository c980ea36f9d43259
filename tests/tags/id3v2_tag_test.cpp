// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/id3v2_frame_text.h"
#include "tags/mp3_id3v2_tag.h"
#include "tags/tag_result.h"

#include "common/temp_dir.h"
#include "tag_bytes.h"

#include <gtest/gtest.h>

using namespace zentavo;
using namespace tagbytes;

namespace {

int load(TktMp3ID3v2Tag& tag, const QByteArray& bytes) {
    TagSource source(bytes);
    return tag.LoadFromStream(source);
}

QByteArray utf8Text(const QString& text) {
    return textData(3, text.toUtf8());
}

} // namespace

// Id3v2Tag's fourth argument adds bytes that are counted in Size but not in FrameCount: 11 frames
// plus 64 extra bytes plus the 10-byte header. The MPEG frame after the tag is what gives
// MusicFileType and a BitRate of 128.
TEST(Id3v2TagTest, Version23TagAnswersAllElevenProperties) {
    // The COMM payload is 15 bytes: a three-byte language, the description "desc", a zero, then
    // the text. Only the text after the zero answers Comment. WXXX starts with an empty
    // description and its zero, so WebURL is the rest.
    const QByteArray frames =
        frame23("TIT2", latin1Text("Title")) + frame23("TPE1", latin1Text("Artist")) +
        frame23("TALB", latin1Text("Album")) + frame23("TYER", latin1Text("1984")) +
        frame23("COMM", textData(0, QByteArray("engdesc\0Comment", 15))) +
        frame23("TRCK", latin1Text("3/12")) + frame23("TCON", latin1Text("(17)")) +
        frame23("TCOM", latin1Text("Composer")) + frame23("TENC", latin1Text("Encoder")) +
        frame23("TCOP", latin1Text("Copyright")) +
        frame23("WXXX", textData(0, QByteArray("\0http://x.example/", 18)));
    TktMp3ID3v2Tag tag;
    ASSERT_EQ(load(tag, id3v2Tag(3, frames, 0, 64) + mpegFrame()), kTagResultOk);
    EXPECT_TRUE(tag.Loaded());
    EXPECT_EQ(tag.MajorVersion(), 3);
    EXPECT_EQ(tag.FrameCount(), 11);
    EXPECT_EQ(tag.Size(), quint32(frames.size() + 64 + 10));
    EXPECT_EQ(tag.Position(), 0);
    EXPECT_EQ(tag.Title(), "Title");
    EXPECT_EQ(tag.Artist(), "Artist");
    EXPECT_EQ(tag.Album(), "Album");
    EXPECT_EQ(tag.Year(), "1984");
    EXPECT_EQ(tag.Comment(), "Comment");
    EXPECT_EQ(tag.Track(), "3/12");
    EXPECT_EQ(tag.Genre(), "(17)");
    EXPECT_EQ(tag.Composer(), "Composer");
    EXPECT_EQ(tag.Encoder(), "Encoder");
    EXPECT_EQ(tag.Copyright(), "Copyright");
    EXPECT_EQ(tag.WebURL(), "http://x.example/");
    EXPECT_EQ(tag.MusicFileType(), mftMPEG);
    EXPECT_EQ(tag.BitRate(), 128);
}

// Version 2.2 uses three-character ids (TT2, TP1, COM). They must answer the same properties as
// their four-character forms. COM here has an empty description between the language and the zero.
TEST(Id3v2TagTest, Version22FramesAreConverted) {
    const QByteArray frames = frame22("TT2", latin1Text("Title")) +
                              frame22("TP1", latin1Text("Artist")) +
                              frame22("COM", textData(0, QByteArray("eng\0Note", 8)));
    TktMp3ID3v2Tag tag;
    ASSERT_EQ(load(tag, id3v2Tag(2, frames, 0, 10)), kTagResultOk);
    EXPECT_EQ(tag.Title(), "Title");
    EXPECT_EQ(tag.Artist(), "Artist");
    EXPECT_EQ(tag.Comment(), "Note");
    EXPECT_EQ(tag.FrameCount(), 3);
}

// Encoding byte 3 makes the title UTF-8, and it must come back unchanged. TDRC is present but Year
// stays empty, because Year reads TYER only.
TEST(Id3v2TagTest, Version24YearComesOnlyFromTyer) {
    const QString title = QString::fromUtf8("Ünïcode ☃");
    const QByteArray frames = frame24("TIT2", utf8Text(title)) + frame24("TDRC", utf8Text("2004"));
    TktMp3ID3v2Tag tag;
    ASSERT_EQ(load(tag, id3v2Tag(4, frames)), kTagResultOk);
    EXPECT_EQ(tag.Title(), title);
    EXPECT_EQ(tag.Year(), "");
}

// The zero inside TPE1 separates two values, which Artist joins with "\r\n". Of the two TIT2
// frames, only the first answers Title.
TEST(Id3v2TagTest, MultipleValuesAndTheFirstOfEqualFrames) {
    const QByteArray frames = frame24("TPE1", textData(3, QByteArray("One\0Two", 7))) +
                              frame24("TIT2", latin1Text("First")) +
                              frame24("TIT2", latin1Text("Second"));
    TktMp3ID3v2Tag tag;
    ASSERT_EQ(load(tag, id3v2Tag(4, frames)), kTagResultOk);
    EXPECT_EQ(tag.Artist(), "One\r\nTwo");
    EXPECT_EQ(tag.Title(), "First");
}

// The same tag object is reused across all four loads. Bytes with only an MPEG frame and an ID3v1
// record, and empty bytes, both give NoTag. Major version 5 gives UnsupportedVersion. A header cut
// after five bytes gives ReadError and leaves Loaded false.
TEST(Id3v2TagTest, ResultCodesForFilesWithoutAUsableTag) {
    TktMp3ID3v2Tag tag;
    EXPECT_EQ(load(tag, mpegFrame() + id3v1({"T", "", "", "", "", 1, 0})), kTagResultNoTag);
    EXPECT_FALSE(tag.Loaded());
    EXPECT_EQ(load(tag, QByteArray()), kTagResultNoTag);
    EXPECT_EQ(load(tag, id3v2Tag(5, frame24("TIT2", latin1Text("T")))),
              kTagResultUnsupportedVersion);
    EXPECT_EQ(load(tag, QByteArray("ID3\x04\x00", 5)), kTagResultReadError);
    EXPECT_FALSE(tag.Loaded());
}

TEST(Id3v2TagTest, ExtendedHeadersAreSkipped) {
    const QByteArray title = frame23("TIT2", latin1Text("Title"));
    // Version 2.3 extended header: size 10 (the four size bytes are not counted, 14 in all), flag
    // 0x8000 for the CRC, four bytes of padding size, then the four-byte CRC. Tag flag 0x40
    // announces the extended header.
    const QByteArray ext3 = be32(10) + be16(0x8000) + be32(0) + be32(0x12345678);
    TktMp3ID3v2Tag tag;
    ASSERT_EQ(load(tag, id3v2Tag(3, ext3 + title, 0x40)), kTagResultOk);
    EXPECT_TRUE(tag.ExtHeader());
    EXPECT_TRUE(tag.ExtHeader3().CRCPresent);
    EXPECT_EQ(tag.Title(), "Title");

    // Version 2.4 extended header: syncsafe size 14 counting itself, one flag byte 0x30 (CRC and
    // restrictions), then each flagged item with its own length byte: five CRC bytes, then one
    // restriction byte.
    const QByteArray ext4 =
        syncsafe(14) + "\x01\x30" + QByteArray("\x05\x01\x02\x03\x04\x05\x01\x00", 8);
    ASSERT_EQ(load(tag, id3v2Tag(4, ext4 + frame24("TIT2", latin1Text("Four")), 0x40)),
              kTagResultOk);
    EXPECT_TRUE(tag.ExtHeader4().CRCPresent);
    EXPECT_TRUE(tag.ExtHeader4().TagRestrictions);
    EXPECT_EQ(tag.Title(), "Four");

    // The flag set without a header: the frames start right away.
    ASSERT_EQ(load(tag, id3v2Tag(3, title, 0x40)), kTagResultOk);
    EXPECT_FALSE(tag.ExtHeader());
    EXPECT_EQ(tag.Title(), "Title");
}

TEST(Id3v2TagTest, FrameExtrasAreTakenOffTheFrameSize) {
    // Group identifier and data length: five extra bytes before the data, all counted in the
    // frame size; the next frame must still line up.
    const QByteArray extras = QByteArray("\x01", 1) + syncsafe(5);
    // Flags 0x0041 add a group byte and a four-byte data length before the payload. The frame's
    // size of 10 becomes a Size of 5 once those five bytes are taken off, so TIT2 is found right
    // after.
    const QByteArray frames =
        frame24("TPE1", extras + latin1Text("Band"), 0x0041) + frame24("TIT2", latin1Text("Title"));
    TktMp3ID3v2Tag tag;
    ASSERT_EQ(load(tag, id3v2Tag(4, frames)), kTagResultOk);
    ASSERT_EQ(tag.FrameCount(), 2);
    const TktMp3ID3v2Frame& first = tag.Frames()[0];
    EXPECT_EQ(first.GroupIdentifier, 1);
    EXPECT_EQ(first.DataLengthIndicatorValue, 5u);
    EXPECT_EQ(first.Size, 5u);
    EXPECT_EQ(tag.Artist(), "Band");
    EXPECT_EQ(tag.Title(), "Title");
}

TEST(Id3v2TagTest, UnsynchronisedFramesAreRestored) {
    // The unsynchronised payload: encoding 0, 'A', 0xFF, 0x00, 0xFE. Restoring drops the zero
    // after 0xFF, so five bytes become four.
    const QByteArray raw = textData(0, QByteArray("A\xFF\x00\xFE", 4));
    // Version 2.4: the frame's own flag.
    TktMp3ID3v2Tag tag;
    // Frame flag 0x0002 marks this one frame unsynchronised in version 2.4.
    ASSERT_EQ(load(tag, id3v2Tag(4, frame24("TIT2", raw, 0x0002))), kTagResultOk);
    EXPECT_EQ(tag.Frames()[0].Stream, QByteArray("\x00"
                                                 "A\xFF\xFE",
                                                 4));
    // Version 2.3: the tag's flag.
    ASSERT_EQ(load(tag, id3v2Tag(3, frame23("TIT2", raw), 0x80)), kTagResultOk);
    EXPECT_TRUE(tag.Unsynchronised());
    EXPECT_EQ(tag.Frames()[0].Stream, QByteArray("\x00"
                                                 "A\xFF\xFE",
                                                 4));
}

TEST(Id3v2TagTest, CompressedOrEncryptedFramesGiveNoText) {
    // Flag 0x0080 means compressed: a four-byte decompressed size (100) comes first and is taken
    // off, leaving "xyz" as Stream. Flag 0x0040 means encrypted, with a method byte of 5. Neither
    // frame gives text, but the plain TALB after them still does.
    const QByteArray frames = frame23("TIT2", be32(100) + "xyz", 0x0080) +
                              frame23("TPE1", "\x05" + latin1Text("Band"), 0x0040) +
                              frame23("TALB", latin1Text("Album"));
    TktMp3ID3v2Tag tag;
    ASSERT_EQ(load(tag, id3v2Tag(3, frames)), kTagResultOk);
    EXPECT_EQ(tag.FrameCount(), 3);
    EXPECT_TRUE(tag.Frames()[0].Compressed);
    EXPECT_EQ(tag.Frames()[0].Stream, "xyz");
    EXPECT_EQ(tag.Title(), "");
    EXPECT_EQ(tag.Artist(), "");
    EXPECT_EQ(tag.Album(), "Album");
}

// Every case still loads as Ok with the good TIT2 kept. The expected count shows whether the
// damaged frame was still listed (2) or parsing stopped at its header (1).
TEST(Id3v2TagTest, DamagedFramesEndTheListAndKeepTheFramesBefore) {
    const QByteArray good = frame24("TIT2", latin1Text("Title"));
    const struct {
        const char* name;
        QByteArray tag;
        int frames;
    } cases[] = {
        // Declared 256 MB on a small file: no read past the end, no huge allocation.
        {"size beyond the file", id3v2Tag(4, good + "TPE1" + syncsafe(0x0FFFFFFF) + be16(0)), 2},
        {"size beyond the tag",
         id3v2Header(4, 0, 40) + good + "TPE1" + syncsafe(1000) + be16(0) + QByteArray(2000, 'x'),
         2},
        {"extras larger than the frame", id3v2Tag(4, good + frame24("TPE1", "ab", 0x0001)), 2},
        {"truncated header", id3v2Tag(4, good + "TPE1\x00"), 1},
        {"invalid id", id3v2Tag(4, good + frame24("tpe1", latin1Text("x"))), 1},
        {"tag size beyond the file", id3v2Header(4, 0, 0x0FFFFFFF) + good, 1},
    };
    for (const auto& c : cases) {
        TktMp3ID3v2Tag tag;
        EXPECT_EQ(load(tag, c.tag), kTagResultOk) << c.name;
        EXPECT_EQ(tag.FrameCount(), c.frames) << c.name;
        EXPECT_EQ(tag.Title(), "Title") << c.name;
        EXPECT_EQ(tag.Artist(), "") << c.name;
    }
}

TEST(Id3v2TagTest, FrameCountIsLimited) {
    QByteArray frames;
    // A hundred empty PRIV frames beyond the limit: the count must stop at kMaxFramesPerTag and
    // loading still succeeds.
    for (int i = 0; i < kMaxFramesPerTag + 100; ++i) {
        frames += frame23("PRIV", QByteArray());
    }
    TktMp3ID3v2Tag tag;
    ASSERT_EQ(load(tag, id3v2Tag(3, frames)), kTagResultOk);
    EXPECT_EQ(tag.FrameCount(), kMaxFramesPerTag);
}

// Three-character version 2.2 frames inside a version 2.3 tag are still read and mapped.
TEST(Id3v2TagTest, ThreeCharacterFramesInAVersion23Tag) {
    const QByteArray frames = frame22("TT2", latin1Text("Title")) + frame22("TP1", latin1Text("A"));
    TktMp3ID3v2Tag tag;
    ASSERT_EQ(load(tag, id3v2Tag(3, frames)), kTagResultOk);
    EXPECT_EQ(tag.Title(), "Title");
    EXPECT_EQ(tag.Artist(), "A");
}

TEST(Id3v2TagTest, AudioAfterAFooterIsFound) {
    const QByteArray frames = frame24("TIT2", latin1Text("T"));
    // Flag 0x10 adds a footer. It is built as "3DI" followed by the seven header bytes after
    // "ID3", and the MPEG frame must be found after it.
    QByteArray bytes = id3v2Tag(4, frames, 0x10);
    bytes += "3DI" + bytes.mid(3, 7) + mpegFrame();
    TktMp3ID3v2Tag tag;
    ASSERT_EQ(load(tag, bytes), kTagResultOk);
    EXPECT_TRUE(tag.FooterExists());
    EXPECT_EQ(tag.MusicFileType(), mftMPEG);
    EXPECT_EQ(tag.FrameCount(), 1);
    // With audio attributes turned off, MusicFileType is still expected to be MPEG, but BitRate
    // stays 0.
    tag.SetParseAudioAttrs(false);
    ASSERT_EQ(load(tag, id3v2Tag(4, frames) + mpegFrame()), kTagResultOk);
    EXPECT_EQ(tag.MusicFileType(), mftMPEG);
    EXPECT_EQ(tag.BitRate(), 0);
}

TEST(Id3v2TagFileTest, FallsBackToId3v1WhenTheMainFieldsAreMissing) {
    TestDir dir;
    // The ID3v1 record has track 4 and genre index 17, which Genre answers as "Rock".
    const QByteArray v1 = id3v1({"V1 Title", "V1 Artist", "", "1999", "", 4, 17});
    // With only TCOM in the ID3v2 tag, the ID3v1 record is attached and answers the fields it has.
    // Composer still comes from the frame.
    const QString onlyComposer =
        dir.write("a.mp3", id3v2Tag(3, frame23("TCOM", latin1Text("Composer"))) + mpegFrame() + v1);
    TktMp3ID3v2Tag tag;
    ASSERT_EQ(tag.LoadFromFile(onlyComposer), kTagResultOk);
    ASSERT_NE(tag.ID3v1Tag(), nullptr);
    EXPECT_EQ(tag.FileName(), onlyComposer);
    EXPECT_EQ(tag.Title(), "V1 Title");
    EXPECT_EQ(tag.Track(), "4");
    EXPECT_EQ(tag.Genre(), "Rock");
    EXPECT_EQ(tag.Composer(), "Composer"); // ID3v1 has no composer: the frame answers

    // A TIT2 frame makes the ID3v1 record unused: ID3v1Tag is null and Year stays empty, although
    // the record holds 1999.
    const QString withTitle =
        dir.write("b.mp3", id3v2Tag(3, frame23("TIT2", latin1Text("V2"))) + mpegFrame() + v1);
    ASSERT_EQ(tag.LoadFromFile(withTitle), kTagResultOk);
    EXPECT_EQ(tag.ID3v1Tag(), nullptr);
    EXPECT_EQ(tag.Title(), "V2");
    EXPECT_EQ(tag.Year(), "");

    // With no ID3v2 tag the result is NoTag and Title is empty, even though an ID3v1 record
    // exists. FileName is still set.
    const QString onlyV1 = dir.write("c.mp3", mpegFrame() + v1);
    EXPECT_EQ(tag.LoadFromFile(onlyV1), kTagResultNoTag);
    EXPECT_EQ(tag.Title(), "");
    EXPECT_EQ(tag.FileName(), onlyV1);
}

TEST(Id3v2TagFileTest, ApeFilesAnswerFromTheirApeTag) {
    TestDir dir;
    // The upper-case .APE extension selects the APE path. Title, Track and WebURL come from the
    // APE items, and Artist, which has no item, stays empty.
    const QString tagged = dir.write(
        "song.APE", QByteArray("MAC ") + QByteArray(100, '\0') +
                        apeTag({{"Title", "Ape Title"}, {"Track", "5"}, {"URL", "http://u/"}}));
    TktMp3ID3v2Tag tag;
    ASSERT_EQ(tag.LoadFromFile(tagged), kTagResultOk);
    EXPECT_EQ(tag.MusicFileType(), mftAPE);
    EXPECT_TRUE(tag.Loaded());
    EXPECT_EQ(tag.Title(), "Ape Title");
    EXPECT_EQ(tag.Track(), "5");
    EXPECT_EQ(tag.WebURL(), "http://u/");
    EXPECT_EQ(tag.Artist(), "");

    // An .ape file holding only an ID3v2 tag loads as Ok, but no frames are read from it.
    const QString untagged = dir.write("plain.ape", id3v2Tag(3, frame23("TIT2", latin1Text("X"))));
    ASSERT_EQ(tag.LoadFromFile(untagged), kTagResultOk);
    EXPECT_EQ(tag.Title(), "");
    EXPECT_EQ(tag.FrameCount(), 0);
}

TEST(Id3v2TagFileTest, MissingOrUnreadableFilesGiveResult4) {
    TestDir dir;
    TktMp3ID3v2Tag tag;
    // A missing file, a directory and a missing .ape all give FileMissing.
    EXPECT_EQ(tag.LoadFromFile(dir.file("missing.mp3")), kTagResultFileMissing);
    EXPECT_EQ(tag.LoadFromFile(dir.path()), kTagResultFileMissing);
    EXPECT_EQ(tag.LoadFromFile(dir.file("missing.ape")), kTagResultFileMissing);
    EXPECT_FALSE(tag.Loaded());
}

TEST(Id3v2TagTest, AssignCopiesTheWholeState) {
    TktMp3ID3v2Tag source;
    ASSERT_EQ(load(source, id3v2Tag(3, frame23("TIT2", latin1Text("T")))), kTagResultOk);
    TktMp3ID3v2Tag copy;
    // Clearing the source afterwards must not reach the copy. Clear also sets ParseAudioAttrs back
    // to true.
    copy.Assign(source);
    source.Clear();
    EXPECT_EQ(copy.Title(), "T");
    EXPECT_TRUE(copy.Loaded());
    EXPECT_EQ(source.FrameCount(), 0);
    EXPECT_TRUE(source.IsEmpty());
    EXPECT_TRUE(source.ParseAudioAttrs());
}

TEST(Id3v2TagFileTest, LargeFilesAreReadAcrossReadBlocks) {
    TestDir dir;
    // A frame larger than a read block before the title, and the ID3v1 record far behind.
    const QByteArray big = frame23("PRIV", QByteArray(3 * kTagSourceBlockSize, 'p'));
    const QString path = dir.write(
        "big.mp3", id3v2Tag(3, big + frame23("TIT2", latin1Text("After"))) + mpegFrame() +
                       QByteArray(5 * kTagSourceBlockSize, '\0') + id3v1({"V1", "", "", "", ""}));
    TktMp3ID3v2Tag tag;
    ASSERT_EQ(tag.LoadFromFile(path), kTagResultOk);
    EXPECT_EQ(tag.Frames()[0].Stream.size(), 3 * kTagSourceBlockSize);
    EXPECT_EQ(tag.Title(), "After");
    EXPECT_EQ(tag.MusicFileType(), mftMPEG);

    // With only TCOM and no MPEG frame, Title must still fall back to the distant ID3v1 record.
    const QString fallback =
        dir.write("fallback.mp3", id3v2Tag(3, frame23("TCOM", latin1Text("C"))) +
                                      QByteArray(5 * kTagSourceBlockSize, '\0') +
                                      id3v1({"V1", "", "", "", ""}));
    ASSERT_EQ(tag.LoadFromFile(fallback), kTagResultOk);
    EXPECT_EQ(tag.Title(), "V1");
}

TEST(TagSourceTest, FileReadsAreClampedToTheEnd) {
    TestDir dir;
    // The file is one block plus ten 'a' bytes, then "tail".
    const QByteArray bytes = QByteArray(kTagSourceBlockSize + 10, 'a') + "tail";
    TagSource source;
    ASSERT_TRUE(source.openFile(dir.write("f.bin", bytes)));
    EXPECT_EQ(source.size(), bytes.size());
    // Reads are clamped to the end of the file. Asking for 100 bytes four bytes before the end
    // gives "tail".
    EXPECT_EQ(source.read(bytes.size() - 4, 100), "tail");
    EXPECT_EQ(source.read(0, 3), "aaa");
    // This read crosses the block boundary: it takes the last two 'a' bytes and the start of
    // "tail", giving "aata".
    EXPECT_EQ(source.read(kTagSourceBlockSize + 8, 4), "aata");
    // A read starting at the end, or at a negative offset, gives no bytes. A length of 2^40 is
    // clamped to the whole file without setting failed.
    EXPECT_TRUE(source.read(bytes.size(), 1).isEmpty());
    EXPECT_TRUE(source.read(-1, 5).isEmpty());
    EXPECT_EQ(source.read(0, 1ll << 40).size(), bytes.size());
    EXPECT_FALSE(source.failed());
    // A failed openFile leaves size at 0.
    EXPECT_FALSE(source.openFile(dir.file("missing")));
    EXPECT_EQ(source.size(), 0);
}
