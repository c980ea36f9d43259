// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/id3v2_frame.h"

namespace zentavo {

namespace {

constexpr int kIdLength22 = 3;
constexpr int kIdLength = 4;
constexpr int kDataLengthBytes = 4;

// Flag bits of the version 2.3 frame header.
constexpr quint16 kV3TagAlter = 1u << 15;
constexpr quint16 kV3FileAlter = 1u << 14;
constexpr quint16 kV3ReadOnly = 1u << 13;
constexpr quint16 kV3Compressed = 1u << 7;
constexpr quint16 kV3Encrypted = 1u << 6;
constexpr quint16 kV3Grouping = 1u << 5;

// Flag bits of the version 2.4 frame header.
constexpr quint16 kV4TagAlter = 1u << 14;
constexpr quint16 kV4FileAlter = 1u << 13;
constexpr quint16 kV4ReadOnly = 1u << 12;
constexpr quint16 kV4Grouping = 1u << 6;
constexpr quint16 kV4Compressed = 1u << 3;
constexpr quint16 kV4Encrypted = 1u << 2;
constexpr quint16 kV4Unsynchronised = 1u << 1;
constexpr quint16 kV4DataLength = 1u << 0;

} // namespace

// 6 bytes for version 2.2, 10 for 2.3 and 2.4.
int frameHeaderSize(TFrameLayout layout) {
    return layout == TFrameLayout::v22 ? kFrameHeaderSize22 : kFrameHeaderSize;
}

// Resets the frame first, so a false result leaves defaults. Version 2.2 has a three-character ID,
// a 24-bit size at offset 3 and no flags. The other layouts have a four-character ID, the size at
// 4 and the flags at 8.
bool readFrameHeader(ByteView bytes, TFrameLayout layout, bool tagUnsynchronised,
                     TktMp3ID3v2Frame& frame) {
    frame = TktMp3ID3v2Frame();
    // A tail shorter than a header, such as 5 bytes in a 2.3 tag, ends the frames.
    if (bytes.size() < frameHeaderSize(layout)) {
        return false;
    }
    if (layout == TFrameLayout::v22) {
        // Zero padding fails here because only upper-case letters and digits pass.
        if (!isValidFrameId(bytes.bytes(), kIdLength22)) {
            return false;
        }
        frame.ID = convertFrameId22(bytes.slice(0, kIdLength22).bytes());
        frame.CodedSize = bytes.u24be(kIdLength22);
        frame.Unsynchronised = tagUnsynchronised;
        return true;
    }
    if (!isValidFrameId(bytes.bytes(), kIdLength)) {
        return false;
    }
    frame.ID = makeFrameId(bytes.slice(0, kIdLength).bytes());
    frame.Flags = bytes.u16be(8);
    const quint16 f = frame.Flags;
    if (layout == TFrameLayout::v23) {
        // A plain 32-bit size in version 2.3, while version 2.4 reads the same bytes syncsafe: 00
        // 00 02 01 is 513 here and 257 below.
        frame.CodedSize = bytes.u32be(kIdLength);
        frame.TagAlterPreservation = (f & kV3TagAlter) != 0;
        frame.FileAlterPreservation = (f & kV3FileAlter) != 0;
        frame.ReadOnly = (f & kV3ReadOnly) != 0;
        frame.Compressed = (f & kV3Compressed) != 0;
        frame.Encrypted = (f & kV3Encrypted) != 0;
        frame.GroupingIdentity = (f & kV3Grouping) != 0;
        frame.Unsynchronised = tagUnsynchronised;
        return true;
    }
    frame.CodedSize = bytes.syncsafe32(kIdLength);
    frame.TagAlterPreservation = (f & kV4TagAlter) != 0;
    frame.FileAlterPreservation = (f & kV4FileAlter) != 0;
    frame.ReadOnly = (f & kV4ReadOnly) != 0;
    frame.GroupingIdentity = (f & kV4Grouping) != 0;
    frame.Compressed = (f & kV4Compressed) != 0;
    frame.Encrypted = (f & kV4Encrypted) != 0;
    // A version 2.4 frame may be unsynchronised on its own even when the tag is not.
    frame.Unsynchronised = tagUnsynchronised || (f & kV4Unsynchronised) != 0;
    frame.DataLengthIndicator = (f & kV4DataLength) != 0;
    return true;
}

// The count must follow readFrameExtras. Version 2.3 has a data length of 4 when compressed, then
// 1 for encryption and 1 for grouping. Version 2.4 has grouping, then encryption, then a data
// length of 4. A 2.4 frame with grouping and a data length gives 5.
int frameExtrasSize(const TktMp3ID3v2Frame& frame, TFrameLayout layout) {
    switch (layout) {
    case TFrameLayout::v22:
        return 0;
    case TFrameLayout::v23:
        return (frame.Compressed ? kDataLengthBytes : 0) + (frame.Encrypted ? 1 : 0) +
               (frame.GroupingIdentity ? 1 : 0);
    case TFrameLayout::v24:
        return (frame.GroupingIdentity ? 1 : 0) + (frame.Encrypted ? 1 : 0) +
               (frame.DataLengthIndicator ? kDataLengthBytes : 0);
    }
    return 0;
}

void readFrameExtras(ByteView extras, TFrameLayout layout, TktMp3ID3v2Frame& frame) {
    qsizetype pos = 0;
    if (layout == TFrameLayout::v23) {
        if (frame.Compressed) {
            frame.DataLengthIndicatorValue = extras.u32be(pos);
            pos += kDataLengthBytes;
        }
        if (frame.Encrypted) {
            frame.EncryptionMethod = extras.byteAt(pos++);
        }
        if (frame.GroupingIdentity) {
            frame.GroupIdentifier = extras.byteAt(pos++);
        }
    } else if (layout == TFrameLayout::v24) {
        if (frame.GroupingIdentity) {
            frame.GroupIdentifier = extras.byteAt(pos++);
        }
        if (frame.Encrypted) {
            frame.EncryptionMethod = extras.byteAt(pos++);
        }
        if (frame.DataLengthIndicator) {
            frame.DataLengthIndicatorValue = extras.syncsafe32(pos);
        }
    }
}

} // namespace zentavo
