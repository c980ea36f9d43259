// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/mp3_id3v1_tag.h"

#include "tags/byte_view.h"
#include "tags/id3v1_genres.h"
#include "tags/tag_result.h"
#include "tags/tag_text.h"

#include <QFileInfo>

namespace zentavo {

namespace {

// Field layout of the record.
constexpr int kTitleOffset = 3;
// Bytes 0 to 2 hold "TAG"; title, artist, album and comment take 30 bytes each from these offsets,
// and the year takes 4 bytes at 93, so the comment ends at byte 126 and the genre byte at 127
// closes the 128-byte record.
constexpr int kArtistOffset = 33;
constexpr int kAlbumOffset = 63;
constexpr int kYearOffset = 93;
constexpr int kCommentOffset = 97;
constexpr int kTextLength = 30;
constexpr int kYearLength = 4;
// These two bytes sit inside the comment field. When byte 125 is zero, the comment text already
// stops there in decodeFixedField, so reading byte 126 as the track does not also show up in the
// comment.
constexpr int kRevision1MarkOffset = 125;
constexpr int kTrackOffset = 126;
constexpr int kGenreOffset = 127;

} // namespace

void TktMp3ID3v1Tag::Clear() {
    FileName.clear();
    Loaded = false;
    Revision1 = false;
    Title.clear();
    Artist.clear();
    Album.clear();
    Year.clear();
    Comment.clear();
    Track = 0;
    TrackAsString.clear();
    Genre.clear();
}

// Checking for the file first lets a missing file report 4 instead of the 65535 that a failed open
// gives.
int TktMp3ID3v1Tag::LoadFromFile(const QString& fileName) {
    Clear();
    if (!QFileInfo::exists(fileName)) {
        return kTagResultFileMissing;
    }
    TagSource source;
    if (!source.openFile(fileName)) {
        return kTagResultReadError;
    }
    const int result = LoadFromStream(source);
    if (result == kTagResultOk) {
        FileName = fileName;
    }
    return result;
}

int TktMp3ID3v1Tag::LoadFromStream(TagSource& tagStream) {
    Clear();
    const qint64 size = tagStream.size();
    // A 1000-byte source starts the record at 872. A 100-byte source starts at 0 and is read
    // whole.
    const qint64 offset = size > kId3v1RecordSize ? size - kId3v1RecordSize : 0;
    // A short source leaves the rest of the record zero-filled, as if the bytes were there.
    QByteArray record = tagStream.read(offset, kId3v1RecordSize);
    // failed() stays set after any earlier failed read on the same source, so that also yields 5
    // here.
    if (tagStream.failed()) {
        return kTagResultReadException;
    }
    record.resize(kId3v1RecordSize, '\0');
    const ByteView view(record);
    // Without the marker the fields stay as Clear left them and Loaded stays false.
    if (!view.matchesAt(0, "TAG")) {
        return kTagResultReadError;
    }
    Title = decodeFixedField(view.slice(kTitleOffset, kTextLength).bytes());
    Artist = decodeFixedField(view.slice(kArtistOffset, kTextLength).bytes());
    Album = decodeFixedField(view.slice(kAlbumOffset, kTextLength).bytes());
    Year = decodeFixedField(view.slice(kYearOffset, kYearLength).bytes());
    Comment = decodeFixedField(view.slice(kCommentOffset, kTextLength).bytes());
    Revision1 = view.byteAt(kRevision1MarkOffset) == 0;
    if (Revision1) {
        Track = view.byteAt(kTrackOffset);
        TrackAsString = QString::number(Track);
    }
    Genre = id3v1GenreName(view.byteAt(kGenreOffset));
    Loaded = true;
    return kTagResultOk;
}

} // namespace zentavo
