// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tags/media_metadata.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The fields that photos record, read with the Exiv2 library.
namespace zentavo {

// Reads the image at the local path (its bytes as the file system names it) into the fields an
// image gives; an image the library cannot open or parse, and any video (the library's video
// readers can loop without end on damaged files), leave them as they are. Never throws.
void readImageMetadata(const QByteArray& localPath, TMediaMetadata& out, bool allKeys);

// Reads the common fields of a JPEG (its date taken, camera, exposure, size and place) without the
// library when its Exif block is of the plain kind that the library reads to the same values;
// false, with nothing set, when the library must read it. Never throws.
bool readPlainJpegFile(const QString& path, TMediaMetadata& out);
bool readPlainJpegMetadata(QByteArrayView bytes, TMediaMetadata& out);

// As readImageMetadata, for an image held in memory.
void readImageMetadataFromBytes(const QByteArray& bytes, TMediaMetadata& out, bool allKeys);

} // namespace zentavo
