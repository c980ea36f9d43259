// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tags/audio_attributes.h"
#include "tags/tag_source.h"

namespace zentavo {

// Chunks walked at most in a WAVE or RF64 file, so that a file of tiny chunks cannot keep the
// reader busy.
inline constexpr int kMaxContainerChunks = 4096;

// What a container says about its ID3v2 tag and its audio.
struct TContainerScan {
    TMusicFileType Type = mftUnknown;
    qint64 TagOffset = -1; // offset of the tag's "ID3", -1 without a tag
    bool HasWaveFormat = false;
    TWaveFormat WaveFormat;
    quint64 DataSize = 0; // bytes of the WAVE or RF64 "data" chunk
    bool HasDSFInfo = false;
    TDSFInfo DSFInfo;
};

// Recognises a WAVE, RF64 or DSF file and finds the ID3v2 tag it holds; the format chunk is
// read when parseAudioAttrs is set. Type stays mftUnknown for any other bytes; damaged chunks
// end the search. Never reads past the end.
TContainerScan scanAudioContainer(TagSource& source, bool parseAudioAttrs);

} // namespace zentavo
