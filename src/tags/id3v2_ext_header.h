// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tags/byte_view.h"

#include <QByteArray>

namespace zentavo {

// Bytes of a version 2.4 extended header beyond which nothing is read: the size, the flag
// count, one flag byte and three flags with at most 255 data bytes each.
inline constexpr int kExtHeader4MaxSpan = 4 + 1 + 1 + 3 * (1 + 255);

// The extended header of a version 2.3 tag.
struct TID3v2ExtHeader3 {
    quint32 Size = 0;
    quint32 CodedSize = 0;
    QByteArray Data; // the bytes after the flags (padding size, CRC)
    quint16 Flags = 0;
    bool CRCPresent = false;
};

enum class TID3v2ExtHeader4TagSizeRestriction {
    NoMoreThan128FramesAnd1MBTotalTagSize,
    NoMoreThan64FramesAnd128KBTotalTagSize,
    NoMoreThan32FramesAnd40KBTotalTagSize,
    NoMoreThan32FramesAnd4KBTotalTagSize,
};
enum class TID3v2ExtHeader4TextEncodingRestriction {
    NoTextEncodingRestrictions,
    OnlyEncodedWithISO88591OrUTF8,
};
enum class TID3v2ExtHeader4TextFieldsSizeRestriction {
    NoTextFieldsSizeRestrictions,
    NoStringIsLongerThan1024Characters,
    NoStringIsLongerThan128Characters,
    NoStringIsLongerThan30Characters,
};
enum class TID3v2ExtHeader4ImageEncodingRestriction {
    NoImageEncodingRestrictions,
    ImagesAreEncodedOnlyWithPNGOrJPEG,
};
enum class TID3v2ExtHeader4ImageSizeRestriction {
    NoImageSizeRestrictions,
    AllImagesAre256x256PixelsOrSmaller,
    AllImagesAre64x64PixelsOrSmaller,
    AllImagesAreExactly64x64PixelsUnlessRequiredOtherwise,
};

// The extended header of a version 2.4 tag.
struct TID3v2ExtHeader4 {
    quint32 Size = 0;
    quint32 CodedSize = 0;
    quint8 FlagBytes = 0;
    quint8 Flags = 0;
    quint32 ExtendedFlagsDataSize = 0;
    QByteArray ExtendedFlagsData; // the data of the set flags, one after another
    bool TagIsAnUpdate = false;
    bool CRCPresent = false;
    bool TagRestrictions = false;
    quint8 TagRestrictionsData = 0;
    TID3v2ExtHeader4TagSizeRestriction TagSizeRestriction =
        TID3v2ExtHeader4TagSizeRestriction::NoMoreThan128FramesAnd1MBTotalTagSize;
    TID3v2ExtHeader4TextEncodingRestriction TextEncodingRestrictions =
        TID3v2ExtHeader4TextEncodingRestriction::NoTextEncodingRestrictions;
    TID3v2ExtHeader4TextFieldsSizeRestriction TextFieldsSizeRestriction =
        TID3v2ExtHeader4TextFieldsSizeRestriction::NoTextFieldsSizeRestrictions;
    TID3v2ExtHeader4ImageEncodingRestriction ImageEncodingRestriction =
        TID3v2ExtHeader4ImageEncodingRestriction::NoImageEncodingRestrictions;
    TID3v2ExtHeader4ImageSizeRestriction ImageSizeRestriction =
        TID3v2ExtHeader4ImageSizeRestriction::NoImageSizeRestrictions;
};

// The number of bytes a version 2.3 extended header spans, from the size field that opens it.
qint64 extHeader3Span(ByteView sizeField);

// Decodes a version 2.3 extended header from the bytes at its size field (the bytes may end
// early: missing bytes read as 0 and are missing from Data). Returns the bytes it spans.
qint64 readExtHeader3(ByteView bytes, bool unsynchronised, TID3v2ExtHeader3& header);

// Decodes a version 2.4 extended header from the bytes at its size field, walking the flag
// data as its layout gives it (missing bytes read as 0). Returns the bytes it spans.
qint64 readExtHeader4(ByteView bytes, TID3v2ExtHeader4& header);

} // namespace zentavo
