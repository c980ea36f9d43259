// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tags/tag_source.h"

#include <QString>

namespace zentavo {

// Size of the ID3v1 record at the end of a file.
inline constexpr int kId3v1RecordSize = 128;

// The fixed 128-byte ID3v1 tag (revisions 1.0 and 1.1) at the end of an audio file.
class TktMp3ID3v1Tag {
public:
    QString FileName; // set only after a successful load
    bool Loaded = false;
    bool Revision1 = false; // revision 1.1: the record carries a track number
    QString Title;
    QString Artist;
    QString Album;
    QString Year;
    QString Comment;
    quint8 Track = 0;
    QString TrackAsString;
    QString Genre;

    // Empties every text and resets the flags and the track.
    void Clear();
    // Reads the tag of a file: 0 read, 4 missing file, 65535 not openable or no "TAG" marker,
    // 5 read failure. Never throws.
    int LoadFromFile(const QString& fileName);
    // Reads the tag from the last 128 bytes of the source (all of it when shorter): 0 read,
    // 65535 no "TAG" marker (fields empty), 5 read failure (fields cleared). Never throws.
    int LoadFromStream(TagSource& tagStream);
};

} // namespace zentavo
