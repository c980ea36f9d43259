// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/mp3_id3v2_tag.h"
#include "tags/tag_result.h"

#include "tag_bytes.h"

#include <gtest/gtest.h>

using namespace zentavo;
using namespace tagbytes;

namespace {

// Runs LoadFromStream over an in-memory source and returns its result code, so each test can
// compare it with the kTagResult constants.
int load(TktMp3ID3v2Tag& tag, const QByteArray& bytes) {
    TagSource source(bytes);
    return tag.LoadFromStream(source);
}

// A single ID3v2.3 tag with one Latin-1 title frame, reused as the payload in every container.
const QByteArray kTag = id3v2Tag(3, frame23("TIT2", latin1Text("In container")));

// A DSF file: header chunk, format chunk (stereo, 2.8224 MHz, 1 bit, 2.8224 M samples), a
// small data chunk, and the tag at the metadata offset (0: no tag).
QByteArray dsfFile(quint64 metadataOffset, const QByteArray& tail) {
    // Each DSF chunk size counts its own 12-byte id and size: 52 for this format chunk, 12 + 16
    // for the data chunk, and 28 for the header.
    QByteArray format = QByteArray("fmt ") + le64(52) + le32(1) + le32(0) + le32(2) + le32(2) +
                        le32(2822400) + le32(1) + le64(2822400) + le32(4096) + le32(0);
    QByteArray data = QByteArray("data") + le64(12 + 16) + QByteArray(16, '\0');
    // The header's total-file-size field is left at 0; these tests depend only on the metadata
    // offset that follows it.
    QByteArray head = QByteArray("DSD ") + le64(28) + le64(0) + le64(metadataOffset);
    return head + format + data + tail;
}

} // namespace

TEST(Id3v2ContainerTest, WaveFileWithAnId3ChunkAfterAnOddSizedChunk) {
    const QByteArray chunks = riffChunk("fmt ", pcmFormat()) + riffChunk("LIST", "odd") +
                              riffChunk("data", QByteArray(8, '\0')) + riffChunk("id3 ", kTag);
    const QByteArray file = riffFile("RIFF", chunks);
    TktMp3ID3v2Tag tag;
    ASSERT_EQ(load(tag, file), kTagResultOk);
    EXPECT_EQ(tag.MusicFileType(), mftWAVE);
    EXPECT_EQ(tag.Title(), "In container");
    EXPECT_EQ(tag.Position(), file.indexOf("ID3"));
    EXPECT_EQ(tag.WaveFormat().SampleRate, 44100u);
    EXPECT_EQ(tag.WaveFormat().Channels, 2);
    // 8 data bytes over two channels give 2 samples, so each sample frame takes 4 bytes. 44100 × 2
    // channels × 16 bits = 1411200 bit/s, which shows as 1411.
    EXPECT_EQ(tag.SampleCount(), 2u);
    EXPECT_EQ(tag.BitRate(), 1411);
}

TEST(Id3v2ContainerTest, WaveFilesWithoutAUsableTagGiveResult1) {
    const struct {
        const char* name;
        QByteArray file;
    } cases[] = {
        {"no id3 chunk", riffFile("RIFF", riffChunk("fmt ", pcmFormat()))},
        {"empty id3 chunk", riffFile("RIFF", riffChunk("id3 ", QByteArray()))},
        {"id3 chunk without marker", riffFile("RIFF", riffChunk("id3 ", "TAG....."))},
        {"chunk size beyond the file",
         riffFile("RIFF", QByteArray("LIST") + le32(0xFFFFFFF0) + riffChunk("id3 ", kTag))},
        {"truncated chunk header", riffFile("RIFF", "fmt ")},
    };
    for (const auto& c : cases) {
        TktMp3ID3v2Tag tag;
        // Every case still reports WAVE, so the container type is set even when the chunk walk
        // finds no usable tag.
        EXPECT_EQ(load(tag, c.file), kTagResultNoTag) << c.name;
        EXPECT_EQ(tag.MusicFileType(), mftWAVE) << c.name;
    }
    TktMp3ID3v2Tag tag;
    // An "AVI " form under a RIFF header is not taken as a music container, so the type stays
    // unknown.
    EXPECT_EQ(load(tag, QByteArray("RIFF") + le32(4) + "AVI "), kTagResultNoTag);
    EXPECT_EQ(tag.MusicFileType(), mftUnknown);
}

TEST(Id3v2ContainerTest, Rf64DataChunkIsSkippedByTheDs64Size) {
    // The ds64 body holds RIFF size 0, data size 6, sample count 0 and table length 0. The data
    // chunk's 32-bit size 0xFFFFFFFF defers to the 6 from ds64, which steps exactly over the six
    // 0x55 bytes to the id3 chunk.
    const QByteArray ds64 = le64(0) + le64(6) + le64(0) + le32(0);
    const QByteArray chunks = riffChunk("ds64", ds64) + QByteArray("data") + le32(0xFFFFFFFF) +
                              QByteArray(6, '\x55') + riffChunk("id3 ", kTag);
    TktMp3ID3v2Tag tag;
    ASSERT_EQ(load(tag, riffFile("RF64", chunks)), kTagResultOk);
    EXPECT_EQ(tag.MusicFileType(), mftRF64);
    EXPECT_EQ(tag.Title(), "In container");

    // A 64-bit data size beyond the file ends the walk.
    const QByteArray huge = riffChunk("ds64", le64(0) + le64(~0ull) + le64(0) + le32(0)) +
                            QByteArray("data") + le32(0xFFFFFFFF) + riffChunk("id3 ", kTag);
    EXPECT_EQ(load(tag, riffFile("RF64", huge)), kTagResultNoTag);
}

TEST(Id3v2ContainerTest, DsfTagAtTheMetadataOffset) {
    const qint64 tagOffset = dsfFile(0, {}).size();
    TktMp3ID3v2Tag tag;
    // tagOffset is the length of the file with no tail, so the tag begins right after the data
    // chunk.
    ASSERT_EQ(load(tag, dsfFile(quint64(tagOffset), kTag)), kTagResultOk);
    EXPECT_EQ(tag.MusicFileType(), mftDSF);
    EXPECT_EQ(tag.Position(), tagOffset);
    EXPECT_EQ(tag.Title(), "In container");
    EXPECT_EQ(tag.DSFInfo().ChannelType, dsfctStereo);
    EXPECT_EQ(tag.DSFInfo().SamplingFrequency, 2822400u);
    // 2822400 samples at 2822400 Hz last 1 s. 2822400 × 1 bit × 2 channels = 5644800 bit/s, which
    // rounds to 5645.
    EXPECT_DOUBLE_EQ(tag.PlayTime(), 1.0);
    EXPECT_EQ(tag.BitRate(), 5645);

    // Offset 0 means no tag, and an offset past the end or the largest value cannot be read. In
    // all three the file is still classed as DSF.
    for (const quint64 offset : {quint64(0), quint64(tagOffset + 1000), ~quint64(0)}) {
        EXPECT_EQ(load(tag, dsfFile(offset, kTag)), kTagResultNoTag) << offset;
        EXPECT_EQ(tag.MusicFileType(), mftDSF);
    }
}
