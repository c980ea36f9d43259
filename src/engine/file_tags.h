// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tags/media_metadata.h"

#include <QString>

#include <array>
#include <memory>
#include <optional>

// The media-tag fields that expressions can use, read once per file.
namespace zentavo {

// The eleven tag variables, in the order they are substituted.
enum TTagVariable {
    tvArtist,
    tvTitle,
    tvAlbum,
    tvTrack,
    tvGenre,
    tvComment,
    tvYear,
    tvComposer,
    tvEncoder,
    tvCopyright,
    tvUrl,
};
inline constexpr int kTagVariableCount = 11;

// "<MP3TAG_ARTIST>" and so on.
QLatin1StringView tagVariable(TTagVariable field);

using TFileTags = std::array<QString, kTagVariableCount>;

// The tag fields of a file through the ID3v2 reader (which answers from APE tags for ".ape"
// files and from ID3v1 when an ID3v2 tag lacks the main fields). A file without an ID3v2 tag
// answers from its ID3v1 tag when it has one; a file of a format that only TagLib reads (FLAC,
// Ogg, M4A, ...) and that none of these readers finds a tag in answers from TagLib's tag. No
// value when the file has no readable tag or cannot be read; never throws.
std::optional<TFileTags> readFileTags(const QString& path);

// The tags of one file, read on first use and kept for the other expressions of that file.
class TFileTagCache {
public:
    // The tags of the path; a different path than last time reads the file again.
    const std::optional<TFileTags>& tags(const QString& path);

    // The photo, video or audio metadata of the path from the program's shared cache, kept for
    // the other expressions of that file; allKeys asks for the raw keys too. Never throws.
    const TMediaMetadata& media(const QString& path, bool allKeys);

private:
    QString m_path;
    bool m_read = false;
    std::optional<TFileTags> m_tags;
    QString m_mediaPath;
    std::shared_ptr<const TMediaMetadata> m_media;
};

} // namespace zentavo
