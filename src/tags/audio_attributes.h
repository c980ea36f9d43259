// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// The kinds of audio file the ID3v2 reader recognises, and the basic audio attributes it reads
// beside the tag.
namespace zentavo {

enum TMusicFileType { mftUnknown, mftMPEG, mftWAVE, mftRF64, mftDSF, mftAPE };

// The header of the first MPEG audio frame after the tag.
struct TMpegHeader {
    int Version = 0; // 1, 2, or 25 for MPEG 2.5
    int Layer = 0;   // 1 to 3
    int BitRate = 0; // kilobits per second, 0 for the free format
    int SampleRate = 0;
    int ChannelMode = 0; // 0 stereo, 1 joint stereo, 2 dual channel, 3 mono
    int Emphasis = 0;
    bool Padding = false;
    bool Protected = false;
};

// The format chunk of a WAVE or RF64 file.
struct TWaveFormat {
    quint16 FormatTag = 0;
    quint16 Channels = 0;
    quint32 SampleRate = 0;
    quint32 BytesPerSecond = 0;
    quint16 BlockAlign = 0;
    quint16 BitsPerSample = 0;
};

enum TDSFChannelType {
    dsfctUnknown,
    dsfctMono,
    dsfctStereo,
    dsfct3Channels,
    dsfctQuad,
    dsfct4Channels,
    dsfct5Channels,
    dsfct51Channels
};

// The format chunk of a DSF file.
struct TDSFInfo {
    quint32 FormatVersion = 0;
    quint32 FormatID = 0;
    TDSFChannelType ChannelType = dsfctUnknown;
    quint32 ChannelNumber = 0;
    quint32 SamplingFrequency = 0;
    quint32 BitsPerSample = 0;
    quint64 SampleCount = 0;
    quint32 BlockSizePerChannel = 0;
    double PlayTime = 0; // seconds

    // Kilobits per second, rounded; 0 without a play time.
    int BitRate() const;
};

} // namespace zentavo
