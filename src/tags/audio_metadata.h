// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tags/media_metadata.h"

#include <QByteArray>
#include <QStringView>

// The length, bit rate and tag of audio and video files, read with the TagLib library.
namespace zentavo {

// Whether the library reads files whose names end so.
bool audioLibraryReadsName(QStringView fileName);

// Reads the file at the local path (its bytes as the file system names it) as the format its
// name gives; a file the library cannot parse leaves the fields as they are. Never throws.
void readAudioMetadata(const QByteArray& localPath, QStringView fileName, TMediaMetadata& out);

// As readAudioMetadata, for bytes held in memory.
void readAudioMetadataFromBytes(const QByteArray& bytes, QStringView fileName, TMediaMetadata& out);

} // namespace zentavo
