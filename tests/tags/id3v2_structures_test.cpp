// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/id3v2_ext_header.h"
#include "tags/id3v2_frame.h"
#include "tags/id3v2_header.h"
#include "tags/mpeg_audio.h"
#include "tags/tag_result.h"

#include "tag_bytes.h"

#include <gtest/gtest.h>

using namespace zentavo;

TEST(Id3v2HeaderTest, DecodesVersionFlagsAndSyncsafeSize) {
    TId3v2Header header;
    // Flags 0xF0 set the four high bits: unsynchronisation, extended header, experimental and
    // footer. The size 300 is stored syncsafe and comes back as DeclaredSize.
    ASSERT_EQ(readId3v2Header(ByteView(tagbytes::id3v2Header(4, 0xF0, 300)), header), kTagResultOk);
    EXPECT_EQ(header.MajorVersion, 4);
    EXPECT_EQ(header.DeclaredSize, 300u);
    EXPECT_TRUE(header.Unsynchronised);
    EXPECT_TRUE(header.ExtHeader);
    EXPECT_TRUE(header.Experimental);
    EXPECT_TRUE(header.FooterExists);
    EXPECT_FALSE(header.Compressed);

    // In a version 2 header the 0x40 bit means compression, not extended header.
    ASSERT_EQ(readId3v2Header(ByteView(tagbytes::id3v2Header(2, 0x40, 0)), header), kTagResultOk);
    EXPECT_TRUE(header.Compressed);
    EXPECT_FALSE(header.ExtHeader);
}

TEST(Id3v2HeaderTest, BadVersionsAndShortHeadersGiveResultCodes) {
    TId3v2Header header;
    // Versions 0 and 1, and any version above 4, give kTagResultUnsupportedVersion.
    for (const int major : {0, 1, 5, 255}) {
        EXPECT_EQ(readId3v2Header(ByteView(tagbytes::id3v2Header(major, 0, 0)), header),
                  kTagResultUnsupportedVersion)
            << major;
    }
    // Input shorter than the ten header bytes gives a read error.
    EXPECT_EQ(readId3v2Header(ByteView(QByteArrayView("ID3\x03\x00\x00", 6)), header),
              kTagResultReadError);
    EXPECT_EQ(readId3v2Header(ByteView(QByteArrayView("ID3")), header), kTagResultReadError);
}

TEST(Id3v2FrameIdTest, Version22IdsAreConvertedByTheTable) {
    const struct {
        const char* from;
        const char* to;
    } cases[] = {{"TT2", "TIT2"}, {"TP1", "TPE1"}, {"COM", "COMM"}, {"TDR", "TRDA"},
                 {"TRD", "TRDA"}, {"WXX", "WXXX"}, {"BUF", "RBUF"}, {"TYE", "TYER"},
                 {"PIC", "PIC"},  {"XYZ", "XYZ"}};
    // Version 2.2 three-letter ids map to four-letter ones, and both TDR and TRD become TRDA. Ids
    // with no table entry, such as PIC or XYZ, pass through unchanged.
    for (const auto& c : cases) {
        EXPECT_EQ(frameIdText(convertFrameId22(c.from)), c.to) << c.from;
    }
    EXPECT_TRUE(isValidFrameId("TIT2", 4));
    // The length argument sets how many bytes are checked. "TT2\0" is valid as a 3-byte id but not
    // as a 4-byte one, because the zero byte then counts. Lowercase and too-short ids are
    // rejected.
    EXPECT_TRUE(isValidFrameId("TT2\0", 3));
    EXPECT_FALSE(isValidFrameId("TT2\0", 4));
    EXPECT_FALSE(isValidFrameId("tit2", 4));
    EXPECT_FALSE(isValidFrameId("TI", 4));
}

TEST(Id3v2FrameTest, Version24FlagsAndExtrasAreDecoded) {
    // Grouping (bit 6), encryption (bit 2), unsynchronisation (bit 1), data length (bit 0).
    const QByteArray header = tagbytes::frame24("TIT2", QByteArray(20, 'x'), 0x0047).first(10);
    TktMp3ID3v2Frame frame;
    ASSERT_TRUE(readFrameHeader(ByteView(header), TFrameLayout::v24, false, frame));
    EXPECT_EQ(frameIdText(frame.ID), "TIT2");
    EXPECT_EQ(frame.CodedSize, 20u);
    EXPECT_TRUE(frame.GroupingIdentity);
    EXPECT_TRUE(frame.Encrypted);
    EXPECT_TRUE(frame.Unsynchronised);
    EXPECT_TRUE(frame.DataLengthIndicator);
    EXPECT_FALSE(frame.Compressed);
    // A 1-byte group id, a 1-byte encryption method and a 4-byte syncsafe data length make 6
    // bytes, read in that order.
    ASSERT_EQ(frameExtrasSize(frame, TFrameLayout::v24), 6);
    readFrameExtras(ByteView(QByteArray(QByteArray("\x07\x09") + tagbytes::syncsafe(1000))),
                    TFrameLayout::v24, frame);
    EXPECT_EQ(frame.GroupIdentifier, 7);
    EXPECT_EQ(frame.EncryptionMethod, 9);
    EXPECT_EQ(frame.DataLengthIndicatorValue, 1000u);
}

TEST(Id3v2FrameTest, Version23FlagsAndExtrasAreDecoded) {
    const QByteArray header = tagbytes::frame23("TALB", QByteArray(), 0xE0E0).first(10);
    TktMp3ID3v2Frame frame;
    // The true argument is the tag's unsynchronisation flag, which the v2.3 frame takes over.
    // 0xE0E0 sets three status bits and three format bits.
    ASSERT_TRUE(readFrameHeader(ByteView(header), TFrameLayout::v23, true, frame));
    EXPECT_TRUE(frame.TagAlterPreservation);
    EXPECT_TRUE(frame.FileAlterPreservation);
    EXPECT_TRUE(frame.ReadOnly);
    EXPECT_TRUE(frame.Compressed);
    EXPECT_TRUE(frame.Encrypted);
    EXPECT_TRUE(frame.GroupingIdentity);
    EXPECT_TRUE(frame.Unsynchronised); // the tag's flag
    // The v2.3 order differs from v2.4: first a 4-byte big-endian size that is not syncsafe, then
    // the encryption method, then the group id.
    ASSERT_EQ(frameExtrasSize(frame, TFrameLayout::v23), 6);
    readFrameExtras(ByteView(QByteArray(tagbytes::be32(5000) + "\x02\x03")), TFrameLayout::v23,
                    frame);
    EXPECT_EQ(frame.DataLengthIndicatorValue, 5000u);
    EXPECT_EQ(frame.EncryptionMethod, 2);
    EXPECT_EQ(frame.GroupIdentifier, 3);
}

TEST(Id3v2FrameTest, InvalidIdsAndShortHeadersEndTheFrames) {
    TktMp3ID3v2Frame frame;
    // Ten zero bytes are padding, not a valid id, so the frame walk ends. Six bytes are too short
    // for a v2.3 header.
    EXPECT_FALSE(readFrameHeader(ByteView(QByteArray(10, '\0')), TFrameLayout::v23, false, frame));
    EXPECT_FALSE(
        readFrameHeader(ByteView(QByteArray("TIT2\0\0")), TFrameLayout::v23, false, frame));
    // A v2.2 header is 6 bytes with a 3-byte id, and the id comes back in its four-letter form.
    ASSERT_TRUE(readFrameHeader(ByteView(tagbytes::frame22("TT2", "abc")), TFrameLayout::v22, false,
                                frame));
    EXPECT_EQ(frameIdText(frame.ID), "TIT2");
    EXPECT_EQ(frame.CodedSize, 3u);
}

TEST(Id3v2ExtHeaderTest, Version23HeaderKeepsItsDataAndCrcFlag) {
    // The size 10 counts the flags (2), the padding size (4) and the CRC (4); flags 0x8000 mark
    // that a CRC is present.
    const QByteArray bytes = tagbytes::be32(10) + tagbytes::be16(0x8000) + tagbytes::be32(0) +
                             QByteArray("\xFF\x00\x12\x34\x56", 5);
    TID3v2ExtHeader3 header;
    // The return is 14, the 4 size bytes plus the declared 10, so the trailing 0x56 is never read.
    // Data is the 8 bytes after the flags with the zero after 0xFF removed, which leaves 7.
    EXPECT_EQ(readExtHeader3(ByteView(bytes), true, header), 14);
    EXPECT_TRUE(header.CRCPresent);
    EXPECT_EQ(header.Size, 10u);
    EXPECT_EQ(header.Data, QByteArray("\x00\x00\x00\x00\xFF\x12\x34", 7));
}

TEST(Id3v2ExtHeaderTest, Version24HeaderWalksTheFlagData) {
    // Update (no data), CRC (5 bytes), restrictions (1 byte: 01 1 10 1 11).
    const QByteArray bytes = tagbytes::syncsafe(15) + "\x01\x70" + QByteArray(1, '\0') +
                             QByteArray("\x05\x01\x02\x03\x04\x05", 6) + "\x01\x77";
    TID3v2ExtHeader4 header;
    EXPECT_EQ(readExtHeader4(ByteView(bytes), header), 15);
    EXPECT_TRUE(header.TagIsAnUpdate);
    EXPECT_TRUE(header.CRCPresent);
    EXPECT_TRUE(header.TagRestrictions);
    EXPECT_EQ(header.ExtendedFlagsDataSize, 6u);
    EXPECT_EQ(header.TagRestrictionsData, 0x77);
    EXPECT_EQ(header.TagSizeRestriction,
              TID3v2ExtHeader4TagSizeRestriction::NoMoreThan64FramesAnd128KBTotalTagSize);
    EXPECT_EQ(header.TextEncodingRestrictions,
              TID3v2ExtHeader4TextEncodingRestriction::OnlyEncodedWithISO88591OrUTF8);
    EXPECT_EQ(header.TextFieldsSizeRestriction,
              TID3v2ExtHeader4TextFieldsSizeRestriction::NoStringIsLongerThan128Characters);
    EXPECT_EQ(header.ImageEncodingRestriction,
              TID3v2ExtHeader4ImageEncodingRestriction::ImagesAreEncodedOnlyWithPNGOrJPEG);
    EXPECT_EQ(header.ImageSizeRestriction,
              TID3v2ExtHeader4ImageSizeRestriction::
                  AllImagesAreExactly64x64PixelsUnlessRequiredOtherwise);
}

TEST(MpegAudioTest, RecognisesFrameHeadersAndRejectsReservedValues) {
    TMpegHeader header;
    // The helper's frame decodes as MPEG-1 Layer III at 128 kbit/s and 44100 Hz.
    ASSERT_TRUE(readMpegHeader(ByteView(tagbytes::mpegFrame()), header));
    EXPECT_EQ(header.Version, 1);
    EXPECT_EQ(header.Layer, 3);
    EXPECT_EQ(header.BitRate, 128);
    EXPECT_EQ(header.SampleRate, 44100);
    EXPECT_EQ(header.ChannelMode, 1);
    // The first five change one field of the good header; the last two do not start with the frame
    // sync.
    const char* bad[] = {"\xFF\xEB\x90\x64", // reserved version
                         "\xFF\xF9\x90\x64", // reserved layer
                         "\xFF\xFB\xF0\x64", // bad bit rate
                         "\xFF\xFB\x9C\x64", // reserved sample rate
                         "\xFF\xFB\x90\x66", // reserved emphasis
                         "\xFE\xFB\x90\x64", "ID3\x03"};
    for (const char* bytes : bad) {
        EXPECT_FALSE(readMpegHeader(ByteView(QByteArrayView(bytes, 4)), header)) << bytes;
    }
    // Two bytes are too few for the four-byte header.
    EXPECT_FALSE(readMpegHeader(ByteView(QByteArrayView("\xFF\xFB", 2)), header));
}
