// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/id3v2_ext_header.h"

#include "tags/unsynchronisation.h"

namespace zentavo {

namespace {

constexpr int kSizeFieldLength = 4;
constexpr int kFlags3Length = 2;
constexpr quint16 kFlag3CrcPresent = 0x8000;

constexpr quint8 kFlag4Update = 0x40;
constexpr quint8 kFlag4Crc = 0x20;
constexpr quint8 kFlag4Restrictions = 0x10;

// Splits the restrictions byte: bits 7-6 are the tag size, bit 5 the text encoding, bits 4-3 the
// text field size, bit 2 the image encoding and bits 1-0 the image size. For 0xA5 these are 2, 1,
// 0, 1 and 1.
void decodeRestrictions(quint8 data, TID3v2ExtHeader4& header) {
    header.TagRestrictionsData = data;
    header.TagSizeRestriction = static_cast<TID3v2ExtHeader4TagSizeRestriction>(data >> 6 & 3);
    header.TextEncodingRestrictions =
        static_cast<TID3v2ExtHeader4TextEncodingRestriction>(data >> 5 & 1);
    header.TextFieldsSizeRestriction =
        static_cast<TID3v2ExtHeader4TextFieldsSizeRestriction>(data >> 3 & 3);
    header.ImageEncodingRestriction =
        static_cast<TID3v2ExtHeader4ImageEncodingRestriction>(data >> 2 & 1);
    header.ImageSizeRestriction = static_cast<TID3v2ExtHeader4ImageSizeRestriction>(data & 3);
}

} // namespace

// The four-byte size field plus the size read syncsafe, but never less than the two flag bytes.
// Size 6 spans 10 bytes; size 0 spans 6.
qint64 extHeader3Span(ByteView sizeField) {
    const qint64 size = sizeField.syncsafe32(0);
    return kSizeFieldLength + qMax<qint64>(size, kFlags3Length);
}

qint64 readExtHeader3(ByteView bytes, bool unsynchronised, TID3v2ExtHeader3& header) {
    header = TID3v2ExtHeader3();
    header.CodedSize = bytes.u32be(0);
    // Keeps both the raw big-endian reading and the syncsafe one of the same four bytes.
    header.Size = bytes.syncsafe32(0);
    header.Flags = bytes.u16be(kSizeFieldLength);
    header.CRCPresent = (header.Flags & kFlag3CrcPresent) != 0;
    const qint64 span = extHeader3Span(bytes);
    // The bytes from the end of the flags to the end of the span. Size 10 gives a span of 14 and 8
    // data bytes; the slice is shorter when the input ends early.
    const ByteView data =
        bytes.slice(kSizeFieldLength + kFlags3Length, span - kSizeFieldLength - kFlags3Length);
    header.Data = unsynchronised ? removeUnsynchronisation(data.bytes()) : data.toByteArray();
    return span;
}

// Walks the set flags in the order update, CRC, restrictions. Each has a length byte followed by
// that many data bytes, starting at 6, after the size, the flag-count byte and the flag byte. For
// flags 0x30 with lengths 5 and 1, the CRC data lies at 7 to 11 and the restrictions byte at 13,
// and the span returned is 14.
qint64 readExtHeader4(ByteView bytes, TID3v2ExtHeader4& header) {
    header = TID3v2ExtHeader4();
    header.CodedSize = bytes.u32be(0);
    header.Size = bytes.syncsafe32(0);
    header.FlagBytes = bytes.byteAt(kSizeFieldLength);
    header.Flags = bytes.byteAt(kSizeFieldLength + 1);
    header.TagIsAnUpdate = (header.Flags & kFlag4Update) != 0;
    header.CRCPresent = (header.Flags & kFlag4Crc) != 0;
    header.TagRestrictions = (header.Flags & kFlag4Restrictions) != 0;
    qint64 pos = kSizeFieldLength + 2;
    for (const quint8 flag : {kFlag4Update, kFlag4Crc, kFlag4Restrictions}) {
        if ((header.Flags & flag) == 0) {
            continue;
        }
        // A single length byte caps each flag's data at 255 bytes, which bounds the span by
        // kExtHeader4MaxSpan.
        const int length = bytes.byteAt(pos);
        const ByteView data = bytes.slice(pos + 1, length);
        if (flag == kFlag4Restrictions) {
            // A missing data byte reads as 0, which decodes to no restrictions at all.
            decodeRestrictions(data.byteAt(0), header);
        }
        header.ExtendedFlagsData.append(data.bytes());
        pos += 1 + length;
    }
    header.ExtendedFlagsDataSize = static_cast<quint32>(header.ExtendedFlagsData.size());
    return pos;
}

} // namespace zentavo
