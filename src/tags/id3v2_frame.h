// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tags/byte_view.h"
#include "tags/id3v2_frame_id.h"

#include <QByteArray>

namespace zentavo {

// How the frames of a tag are laid out: version 2.2 (three-character IDs, three-byte sizes, no
// flags), 2.3 (four-byte sizes) or 2.4 (syncsafe sizes, other flag bits).
enum class TFrameLayout { v22, v23, v24 };

// Frame header sizes of the layouts.
inline constexpr int kFrameHeaderSize22 = 6;
inline constexpr int kFrameHeaderSize = 10;

// One frame of an ID3v2 tag: its header, decoded flags and extras, and its data.
struct TktMp3ID3v2Frame {
    TFrameID ID{};
    quint32 Size = 0;      // data size, the extras taken off
    quint32 CodedSize = 0; // size as stored in the header
    QByteArray Stream;     // the frame data, unsynchronisation undone
    quint16 Flags = 0;
    bool TagAlterPreservation = false;
    bool FileAlterPreservation = false;
    bool ReadOnly = false;
    bool Compressed = false;
    bool Encrypted = false;
    bool GroupingIdentity = false;
    bool Unsynchronised = false;
    bool DataLengthIndicator = false;
    quint8 GroupIdentifier = 0;
    quint8 EncryptionMethod = 0;
    quint32 DataLengthIndicatorValue = 0; // version 2.3: the decompressed size
};

// The size of a frame header in the layout.
int frameHeaderSize(TFrameLayout layout);

// Decodes a frame header: ID (converted for version 2.2), CodedSize, Flags and the decoded
// flags; Unsynchronised is set when the tag is or (version 2.4) the frame says so. False when
// the bytes are fewer than a header or the ID is not valid (padding ends the frames this way).
bool readFrameHeader(ByteView bytes, TFrameLayout layout, bool tagUnsynchronised,
                     TktMp3ID3v2Frame& frame);

// The number of extra bytes the frame's flags announce after its header.
int frameExtrasSize(const TktMp3ID3v2Frame& frame, TFrameLayout layout);

// Decodes the extra bytes (group identifier, encryption method, data length) into the frame;
// missing bytes read as 0.
void readFrameExtras(ByteView extras, TFrameLayout layout, TktMp3ID3v2Frame& frame);

} // namespace zentavo
