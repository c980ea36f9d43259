// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/file_tags.h"

#include "platform/file_name.h"
#include "platform/file_status.h"

#include "tags/metadata_cache.h"
#include "tags/mp3_id3v1_tag.h"
#include "tags/mp3_id3v2_tag.h"
#include "tags/tag_result.h"

namespace zentavo {

namespace {

constexpr std::array<const char*, kTagVariableCount> kVariables{
    "<MP3TAG_ARTIST>",  "<MP3TAG_TITLE>",     "<MP3TAG_ALBUM>", "<MP3TAG_TRACK>",
    "<MP3TAG_GENRE>",   "<MP3TAG_COMMENT>",   "<MP3TAG_YEAR>",  "<MP3TAG_COMPOSER>",
    "<MP3TAG_ENCODER>", "<MP3TAG_COPYRIGHT>", "<MP3TAG_URL>"};

TFileTags fromId3v2(const TktMp3ID3v2Tag& tag) {
    TFileTags t;
    t[tvArtist] = tag.Artist();
    t[tvTitle] = tag.Title();
    t[tvAlbum] = tag.Album();
    t[tvTrack] = tag.Track();
    t[tvGenre] = tag.Genre();
    t[tvComment] = tag.Comment();
    t[tvYear] = tag.Year();
    t[tvComposer] = tag.Composer();
    t[tvEncoder] = tag.Encoder();
    t[tvCopyright] = tag.Copyright();
    t[tvUrl] = tag.WebURL();
    return t;
}

// ID3v1 has no composer, encoder, copyright or address; those stay empty.
TFileTags fromId3v1(const TktMp3ID3v1Tag& tag) {
    TFileTags t;
    t[tvArtist] = tag.Artist;
    t[tvTitle] = tag.Title;
    t[tvAlbum] = tag.Album;
    t[tvTrack] = tag.TrackAsString;
    t[tvGenre] = tag.Genre;
    t[tvComment] = tag.Comment;
    t[tvYear] = tag.Year;
    return t;
}

} // namespace

QLatin1StringView tagVariable(TTagVariable field) {
    return QLatin1StringView(kVariables[field]);
}

std::optional<TFileTags> readFileTags(const QString& path) {
    // The tag readers open files by Qt's reading of a name, which takes bytes that are not UTF-8
    // for other characters and could reach another file; and only a regular file can be read
    // without waiting on a pipe or a device.
    if (platform::hasEscapedBytes(path) ||
        platform::fileStatus(path).kind != platform::FileKind::File)
        return std::nullopt;
    TktMp3ID3v2Tag id3v2;
    const int result = id3v2.LoadFromFile(path);
    if (result == kTagResultOk)
        return fromId3v2(id3v2);
    // The ID3v2 reader answers "no tag" for a file that carries only an ID3v1 tag, although
    // tag variables are meant to come from any of the file's tags.
    if (result == kTagResultNoTag) {
        TktMp3ID3v1Tag id3v1;
        if (id3v1.LoadFromFile(path) == kTagResultOk)
            return fromId3v1(id3v1);
    }
    if (isTagLibAudioName(path))
        return TMediaMetadataCache::shared().get(path, false)->AudioTag;
    return std::nullopt;
}

const std::optional<TFileTags>& TFileTagCache::tags(const QString& path) {
    if (!m_read || path != m_path) {
        m_tags = readFileTags(path);
        m_path = path;
        m_read = true;
    }
    return m_tags;
}

const TMediaMetadata& TFileTagCache::media(const QString& path, bool allKeys) {
    if (!m_media || path != m_mediaPath || (allKeys && !m_media->HasAllKeys)) {
        m_media = TMediaMetadataCache::shared().get(path, allKeys);
        m_mediaPath = path;
    }
    return *m_media;
}

} // namespace zentavo
