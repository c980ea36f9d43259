// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tags/byte_view.h"

namespace zentavo {

// Size of the ID3v2 tag header, and of the footer a version 2.4 tag may carry.
inline constexpr int kId3v2HeaderSize = 10;
inline constexpr int kId3v2FooterSize = 10;
// Major versions the reader understands.
inline constexpr int kId3v2MinMajorVersion = 2;
inline constexpr int kId3v2MaxMajorVersion = 4;

// The ten bytes that open an ID3v2 tag, with the flags decoded for the tag's version.
struct TId3v2Header {
    quint8 MajorVersion = 0;
    quint8 MinorVersion = 0;
    quint8 Flags = 0;
    quint32 DeclaredSize = 0; // the syncsafe size: the tag without header and footer
    bool Unsynchronised = false;
    bool Compressed = false; // version 2.2 only
    bool ExtHeader = false;  // versions 2.3 and 2.4
    bool Experimental = false;
    bool FooterExists = false;
};

// True when the bytes begin with the marker "ID3".
bool startsWithId3v2Marker(ByteView bytes);

// Decodes a header from the bytes at its "ID3" marker. Returns 0 when decoded, 7 for a major
// version outside 2 to 4, 65535 when the bytes end before the header does.
int readId3v2Header(ByteView bytes, TId3v2Header& header);

} // namespace zentavo
