// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/id3v2_header.h"

#include "tags/tag_result.h"

namespace zentavo {

namespace {

constexpr int kMajorOffset = 3;
constexpr int kMinorOffset = 4;
constexpr int kFlagsOffset = 5;
constexpr int kSizeOffset = 6;

constexpr quint8 kFlagUnsynchronised = 0x80;
constexpr quint8 kFlagCompressed22 = 0x40;
constexpr quint8 kFlagExtHeader = 0x40;
constexpr quint8 kFlagExperimental = 0x20;
constexpr quint8 kFlagFooter = 0x10;

} // namespace

bool startsWithId3v2Marker(ByteView bytes) {
    return bytes.matchesAt(0, "ID3");
}

int readId3v2Header(ByteView bytes, TId3v2Header& header) {
    // The header is reset first, so every failed read leaves the default fields except the
    // versions read.
    header = TId3v2Header();
    // Five bytes are enough to reach the version. The version is checked before the full size, so
    // a short buffer with an unsupported version still reports that version.
    if (bytes.size() <= kMinorOffset) {
        return kTagResultReadError;
    }
    header.MajorVersion = bytes.byteAt(kMajorOffset);
    header.MinorVersion = bytes.byteAt(kMinorOffset);
    if (header.MajorVersion < kId3v2MinMajorVersion ||
        header.MajorVersion > kId3v2MaxMajorVersion) {
        return kTagResultUnsupportedVersion;
    }
    if (bytes.size() < kId3v2HeaderSize) {
        return kTagResultReadError;
    }
    header.Flags = bytes.byteAt(kFlagsOffset);
    header.DeclaredSize = bytes.syncsafe32(kSizeOffset);
    header.Unsynchronised = (header.Flags & kFlagUnsynchronised) != 0;
    // The bit 0x40 means compression in version 2.2 but an extended header in 2.3 and 2.4, which
    // is why the two constants share one value.
    if (header.MajorVersion == 2) {
        header.Compressed = (header.Flags & kFlagCompressed22) != 0;
    } else {
        header.ExtHeader = (header.Flags & kFlagExtHeader) != 0;
        header.Experimental = (header.Flags & kFlagExperimental) != 0;
        header.FooterExists = (header.Flags & kFlagFooter) != 0;
    }
    return kTagResultOk;
}

} // namespace zentavo
