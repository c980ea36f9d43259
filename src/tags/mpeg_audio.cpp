// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/mpeg_audio.h"

namespace zentavo {

namespace {

// Version value 1 and layer value 0 are reserved, a bit rate index of 15 is rejected, sample rate
// index 3 is reserved, and emphasis value 2 is reserved.
constexpr int kMpegHeaderSize = 4;
constexpr int kReservedVersion = 1;
constexpr int kReservedLayer = 0;
constexpr int kBadBitRateIndex = 15;
constexpr int kReservedSampleRateIndex = 3;
constexpr int kReservedEmphasis = 2;

// Kilobits per second by [MPEG 1 or not][layer - 1][index].
constexpr int kBitRates[2][3][15] = {
    {{0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
     {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
     {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320}},
    {{0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
     {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
     {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160}},
};

constexpr int kSampleRates[3] = {44100, 48000, 32000};

} // namespace

bool readMpegHeader(ByteView bytes, TMpegHeader& header) {
    if (bytes.size() < kMpegHeaderSize) {
        return false;
    }
    const quint8 b1 = bytes.byteAt(1);
    const quint8 b2 = bytes.byteAt(2);
    const quint8 b3 = bytes.byteAt(3);
    // Byte 0 and the top three bits of byte 1 make up the eleven set sync bits.
    if (bytes.byteAt(0) != 0xFF || (b1 & 0xE0) != 0xE0) {
        return false;
    }
    // Example: bytes FF FB 90 00 give version bits 3, which means MPEG 1, and layer bits 1, which
    // means layer 4 − 1 = 3.
    const int versionBits = b1 >> 3 & 3;
    const int layerBits = b1 >> 1 & 3;
    // For FF FB 90 00, index 9 in row [0][2] of the table gives 128 kbit/s. Sample rate index 0
    // gives 44100. Because bit 0 of FB is set, Protected is false. Index 0 gives a bit rate of 0,
    // which callers treat as unknown.
    const int bitRateIndex = b2 >> 4;
    const int sampleRateIndex = b2 >> 2 & 3;
    const int emphasis = b3 & 3;
    if (versionBits == kReservedVersion || layerBits == kReservedLayer ||
        bitRateIndex == kBadBitRateIndex || sampleRateIndex == kReservedSampleRateIndex ||
        emphasis == kReservedEmphasis) {
        return false;
    }
    TMpegHeader decoded;
    // Version bits 2 give 2, and version bits 0 give 25. The table row for 1 differs from the
    // shared row for the other two.
    decoded.Version = versionBits == 3 ? 1 : versionBits == 2 ? 2 : 25;
    decoded.Layer = 4 - layerBits;
    decoded.BitRate = kBitRates[decoded.Version == 1 ? 0 : 1][decoded.Layer - 1][bitRateIndex];
    // The base sample rates are halved for version 2 and quartered for version 25.
    const int divisor = decoded.Version == 1 ? 1 : decoded.Version == 2 ? 2 : 4;
    decoded.SampleRate = kSampleRates[sampleRateIndex] / divisor;
    decoded.ChannelMode = b3 >> 6;
    decoded.Emphasis = emphasis;
    decoded.Padding = (b2 & 0x02) != 0;
    decoded.Protected = (b1 & 0x01) == 0;
    // The result is written only after every check has passed, so on false the caller's header
    // stays unchanged.
    header = decoded;
    return true;
}

} // namespace zentavo
