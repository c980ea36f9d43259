// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/media_metadata.h"

#include "platform/file_name.h"
#include "platform/file_status.h"
#include "tags/audio_metadata.h"
#include "tags/image_metadata.h"
#include "tags/metadata_values.h"
#include "tags/movie_header.h"

#include <QDateTime>
#include <QTimeZone>

#include <QSet>

#include <algorithm>

namespace zentavo {

namespace {

QString extensionOf(QStringView fileName) {
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    const qsizetype slash = fileName.lastIndexOf(QLatin1Char('/'));
    return dot > slash ? fileName.sliced(dot + 1).toString().toLower() : QString();
}

// QuickTime and MP4 containers: their movie header gives the date and length.
bool isQuickTimeExtension(const QString& ext) {
    static const QSet<QString> videos{QStringLiteral("mp4"), QStringLiteral("m4v"),
                                      QStringLiteral("mov"), QStringLiteral("3gp")};
    return videos.contains(ext);
}

// Containers whose dates the program reads and whose length and tags the audio library reads.
bool isVideoExtension(const QString& ext) {
    static const QSet<QString> videos{QStringLiteral("mp4"), QStringLiteral("m4v"),
                                      QStringLiteral("mov"), QStringLiteral("3gp"),
                                      QStringLiteral("wmv"), QStringLiteral("asf")};
    return videos.contains(ext);
}

// The formats whose tags the built-in readers read (ID3v2 in MPEG audio, WAVE, RF64 and DSF; APE
// in ".ape"): the audio library gives only their length and bit rate.
bool isBuiltInTagExtension(const QString& ext) {
    static const QSet<QString> builtIn{QStringLiteral("mp3"), QStringLiteral("mp2"),
                                       QStringLiteral("wav"), QStringLiteral("ape")};
    return builtIn.contains(ext);
}

// Names of JPEG files, which are first tried with the program's own reader of their Exif block.
bool isJpegExtension(const QString& ext) {
    static const QSet<QString> jpegs{QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                     QStringLiteral("jpe"), QStringLiteral("jfif")};
    return jpegs.contains(ext);
}

// The creation time (UTC) and length from the movie header.
void readMovie(TagSource& source, TMediaMetadata& out) {
    const std::optional<TMovieHeader> header = readMovieHeader(source);
    if (!header)
        return;
    if (header->CreatedSeconds > 0 && header->CreatedSeconds < (quint64(1) << 40)) {
        const QDateTime utc = QDateTime(QDate(1904, 1, 1), QTime(0, 0), QTimeZone::utc())
                                  .addSecs(qint64(header->CreatedSeconds));
        const TMediaDate date{utc.date(), utc.time(), {}, QStringLiteral("Z")};
        if (date.Date.year() >= 1900 && date.Date.year() <= 9999) {
            out.Fields[mfDateTaken] = mediaDateText(date);
            out.DateTakenSerial = mediaDateSerial(date);
        }
    }
    if (header->DurationSeconds > 0)
        out.Fields[mfDuration] = decimalText(header->DurationSeconds, 3);
}

template <typename ReadImage, typename ReadAudio>
TMediaMetadata readAs(QStringView fileName, bool allKeys, ReadImage readImage,
                      ReadAudio readAudio) {
    TMediaMetadata out;
    out.HasAllKeys = allKeys;
    const TMediaKind kind = mediaKindOfName(fileName);
    if (kind != TMediaKind::Audio)
        readImage(out);
    if (kind != TMediaKind::Image)
        readAudio(out);
    return out;
}

} // namespace

const QString* TMediaMetadata::key(const QString& name) const {
    const auto it =
        std::lower_bound(Keys.begin(), Keys.end(), name,
                         [](const auto& entry, const QString& k) { return entry.first < k; });
    return it != Keys.end() && it->first == name ? &it->second : nullptr;
}

TMediaKind mediaKindOfName(QStringView fileName) {
    const QString ext = extensionOf(fileName);
    if (isVideoExtension(ext))
        return TMediaKind::Video;
    return audioLibraryReadsName(fileName) ? TMediaKind::Audio : TMediaKind::Image;
}

bool isTagLibAudioName(QStringView fileName) {
    const TMediaKind kind = mediaKindOfName(fileName);
    return kind != TMediaKind::Image && !isBuiltInTagExtension(extensionOf(fileName));
}

TMediaMetadata readMediaMetadata(const QString& path, bool allKeys) {
    // Only a regular file can be read without waiting: a pipe or a device named photo.jpg would
    // hold the reader until someone writes to it.
    if (platform::fileStatus(path).kind != platform::FileKind::File)
        return {};
    return readRegularFileMetadata(path, allKeys);
}

TMediaMetadata readRegularFileMetadata(const QString& path, bool allKeys) {
    const QByteArray local = platform::encodeFileName(path);
    if (local.isEmpty())
        return {};
    return readAs(
        path, allKeys,
        [&](TMediaMetadata& out) {
            const QString ext = extensionOf(path);
            if (isQuickTimeExtension(ext)) {
                TagSource source;
                if (!platform::hasEscapedBytes(path) && source.openFile(path))
                    readMovie(source, out);
            } else if (allKeys || !isJpegExtension(ext) || platform::hasEscapedBytes(path) ||
                       !readPlainJpegFile(path, out)) {
                // The raw keys, other formats and JPEGs of other kinds: the library reads them.
                readImageMetadata(local, out, allKeys);
            }
        },
        [&](TMediaMetadata& out) { readAudioMetadata(local, path, out); });
}

TMediaMetadata readMediaMetadataFromBytes(const QByteArray& bytes, QStringView fileName,
                                          bool allKeys) {
    return readAs(
        fileName, allKeys,
        [&](TMediaMetadata& out) {
            if (isQuickTimeExtension(extensionOf(fileName))) {
                TagSource source(bytes);
                readMovie(source, out);
            } else if (allKeys || !readPlainJpegMetadata(bytes, out)) {
                readImageMetadataFromBytes(bytes, out, allKeys);
            }
        },
        [&](TMediaMetadata& out) { readAudioMetadataFromBytes(bytes, fileName, out); });
}

} // namespace zentavo
