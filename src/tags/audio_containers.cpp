// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/audio_containers.h"

#include "tags/byte_view.h"

namespace zentavo {

namespace {

// Tells a WAVE, RF64 or DSF file by its first bytes, then fills one TContainerScan with the offset
// of its ID3v2 tag and, when asked, its format data. For WAVE and RF64 the chunks are walked in
// order from just after the 12-byte header. The walk stops at the "id3 " chunk, at a short header,
// at a chunk that runs past the end, or after kMaxContainerChunks chunks. A DSF file is read from
// fixed offsets in its header and format chunk.
constexpr int kRiffHeaderSize = 12;
constexpr int kChunkHeaderSize = 8;
constexpr int kWaveFormatSize = 16;
constexpr int kDs64Size = 24;
// The 32-bit "data" size that tells an RF64 reader to take the real size from the ds64 chunk.
constexpr quint32 kRf64SizeInDs64 = 0xFFFFFFFF;

constexpr int kDsfMetadataOffset = 20;
constexpr int kDsfFormatChunkOffset = 28;
constexpr int kDsfFormatChunkSize = 52;
constexpr int kLastDsfChannelType = dsfct51Channels;

TWaveFormat readWaveFormat(ByteView bytes) {
    TWaveFormat format;
    format.FormatTag = bytes.u16le(0);
    format.Channels = bytes.u16le(2);
    format.SampleRate = bytes.u32le(4);
    format.BytesPerSecond = bytes.u32le(8);
    format.BlockAlign = bytes.u16le(12);
    format.BitsPerSample = bytes.u16le(14);
    return format;
}

// Any non-empty "id3 " chunk ends the walk, whether or not it starts with "ID3". The ds64 size is
// used only if its chunk came before "data"; otherwise ds64DataSize is still 0 and the data chunk
// is skipped as empty.
void scanRiffChunks(TagSource& source, bool rf64, bool parseAudioAttrs, TContainerScan& scan) {
    const qint64 fileSize = source.size();
    quint64 ds64DataSize = 0;
    qint64 pos = kRiffHeaderSize;
    for (int chunk = 0; chunk < kMaxContainerChunks; ++chunk) {
        const QByteArray headerBytes = source.read(pos, kChunkHeaderSize);
        const ByteView header(headerBytes);
        if (header.size() < kChunkHeaderSize) {
            return;
        }
        const qint64 dataOffset = pos + kChunkHeaderSize;
        const quint32 size = header.u32le(4);
        quint64 skip = size;
        if (header.matchesAt(0, "id3 ") && size > 0) {
            if (ByteView(source.read(dataOffset, 3)).matchesAt(0, "ID3")) {
                scan.TagOffset = dataOffset;
            }
            return;
        }
        if (header.matchesAt(0, "fmt ") && parseAudioAttrs) {
            scan.WaveFormat = readWaveFormat(ByteView(source.read(dataOffset, kWaveFormatSize)));
            scan.HasWaveFormat = true;
        } else if (header.matchesAt(0, "ds64") && rf64) {
            ds64DataSize = ByteView(source.read(dataOffset, kDs64Size)).u64le(8);
        } else if (header.matchesAt(0, "data")) {
            if (rf64 && size == kRf64SizeInDs64) {
                skip = ds64DataSize;
            }
            scan.DataSize = skip;
        }
        // The 8-byte header read succeeded, so dataOffset is no greater than fileSize and this
        // difference cannot be negative.
        const quint64 remaining = quint64(fileSize - dataOffset);
        if (skip > remaining) {
            return;
        }
        // Chunks are word-aligned: an odd-sized chunk is followed by a pad byte.
        skip = qMin(skip + (skip & 1), remaining);
        pos = dataOffset + static_cast<qint64>(skip);
    }
}

void scanDsf(TagSource& source, bool parseAudioAttrs, TContainerScan& scan) {
    const QByteArray headBytes = source.read(0, kDsfFormatChunkOffset + kDsfFormatChunkSize);
    const ByteView head(headBytes);
    // A metadata offset of 0, or one at or past the end of the file, means no tag.
    const quint64 metadata = head.u64le(kDsfMetadataOffset);
    if (metadata != 0 && metadata < quint64(source.size()) &&
        ByteView(source.read(static_cast<qint64>(metadata), 3)).matchesAt(0, "ID3")) {
        scan.TagOffset = static_cast<qint64>(metadata);
    }
    const ByteView format = head.slice(kDsfFormatChunkOffset);
    if (!parseAudioAttrs || !format.matchesAt(0, "fmt ")) {
        return;
    }
    TDSFInfo& info = scan.DSFInfo;
    info.FormatVersion = format.u32le(12);
    info.FormatID = format.u32le(16);
    const quint32 channelType = format.u32le(20);
    // Channel type values above the last known one become dsfctUnknown.
    info.ChannelType = channelType <= quint32(kLastDsfChannelType)
                           ? static_cast<TDSFChannelType>(channelType)
                           : dsfctUnknown;
    info.ChannelNumber = format.u32le(24);
    info.SamplingFrequency = format.u32le(28);
    info.BitsPerSample = format.u32le(32);
    info.SampleCount = format.u64le(36);
    info.BlockSizePerChannel = format.u32le(44);
    // For example, 28224000 samples at 2822400 Hz gives a PlayTime of 10 seconds. A zero frequency
    // gives 0, so BitRate returns 0.
    info.PlayTime =
        info.SamplingFrequency == 0 ? 0 : double(info.SampleCount) / info.SamplingFrequency;
    scan.HasDSFInfo = true;
}

} // namespace

TContainerScan scanAudioContainer(TagSource& source, bool parseAudioAttrs) {
    TContainerScan scan;
    const QByteArray headBytes = source.read(0, kRiffHeaderSize);
    const ByteView head(headBytes);
    const bool riff = head.matchesAt(0, "RIFF");
    const bool rf64 = head.matchesAt(0, "RF64");
    // Both RIFF and RF64 need "WAVE" at offset 8; otherwise Type stays mftUnknown.
    if ((riff || rf64) && head.matchesAt(8, "WAVE")) {
        scan.Type = rf64 ? mftRF64 : mftWAVE;
        scanRiffChunks(source, rf64, parseAudioAttrs, scan);
    } else if (head.matchesAt(0, "DSD ")) {
        scan.Type = mftDSF;
        scanDsf(source, parseAudioAttrs, scan);
    }
    return scan;
}

} // namespace zentavo
