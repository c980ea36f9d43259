// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>
#include <utility>
#include <vector>

// What a photo, video or audio file says about itself beyond the name: the date it was taken, the
// camera, the picture's size, the place, the length, and the tag of an audio format that the
// built-in tag readers do not read.
namespace zentavo {

enum TMediaField {
    mfDateTaken,
    mfCameraMake,
    mfCameraModel,
    mfLens,
    mfWidth,
    mfHeight,
    mfOrientation,
    mfIso,
    mfExposure,
    mfFNumber,
    mfFocalLength,
    mfGpsLatitude,
    mfGpsLongitude,
    mfDuration,
    mfBitrate,
};
inline constexpr int kMediaFieldCount = 15;

// Artist, title, album, track, genre, comment, year, composer, encoder, copyright, address: the
// order of the tag variables.
using TAudioTagFields = std::array<QString, 11>;

struct TMediaMetadata {
    // Each field as text; empty when the file does not have it. The date taken reads
    // "2024-06-01 14:03:22", followed by the sub-second digits (".120") and the time zone
    // ("+02:00") when the file records them.
    std::array<QString, kMediaFieldCount> Fields;
    // The date taken as a day serial of the clock time it names (its zone is not applied);
    // meaningful only when Fields[mfDateTaken] is set.
    double DateTakenSerial = 0;
    // The tag an audio file carries, as TagLib reads it.
    std::optional<TAudioTagFields> AudioTag;
    // Every key of the image's Exif, IPTC and XMP data with its value, sorted by key; filled only
    // when all keys were asked for (HasAllKeys).
    std::vector<std::pair<QString, QString>> Keys;
    bool HasAllKeys = false;

    const QString& field(TMediaField f) const { return Fields[size_t(f)]; }
    // The value of an Exif, IPTC or XMP key ("Exif.Photo.DateTimeOriginal"), or nullptr.
    const QString* key(const QString& name) const;
};

// How a file's bytes are read: by what its name ends with (an image reader detects the format
// from the content itself).
enum class TMediaKind {
    Image, // photos, raw formats, and the videos the image library reads
    Audio, // formats the audio library reads
    Video, // the movie header for dates, the audio library for length and tags
};

// The kind of file a name ends with; images for names the audio library does not know.
TMediaKind mediaKindOfName(QStringView fileName);

// Whether the audio library, and not the built-in tag readers, supplies the tag variables of a
// file with this name (FLAC, Ogg, Opus, M4A, WMA, AIFF, WavPack, Musepack and the like).
bool isTagLibAudioName(QStringView fileName);

// The metadata of the file at the path. Only a regular file is opened, so pipes, devices and
// sockets give nothing; a missing, unreadable or damaged file gives empty fields. With allKeys
// the raw keys are collected too. Never throws.
TMediaMetadata readMediaMetadata(const QString& path, bool allKeys);

// readMediaMetadata for a path the caller has just found to be a regular file.
TMediaMetadata readRegularFileMetadata(const QString& path, bool allKeys);

// The metadata of bytes held in memory, read as a file of the kind with the given name would be
// (for tests and fuzzing). Never throws.
TMediaMetadata readMediaMetadataFromBytes(const QByteArray& bytes, QStringView fileName,
                                          bool allKeys);

} // namespace zentavo
