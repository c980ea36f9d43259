// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tags/media_metadata.h"

#include <QByteArray>

// The fields that photos and videos record, read with the Exiv2 library.
namespace zentavo {

// Reads the image at the local path (its bytes as the file system names it) into the fields an
// image gives; an image the library cannot open or parse leaves them as they are. quickTime reads
// the file as a QuickTime or MP4 video, whose container the library would otherwise take for a
// HEIF-style image. Never throws.
void readImageMetadata(const QByteArray& localPath, TMediaMetadata& out, bool allKeys,
                       bool quickTime);

// As readImageMetadata, for an image held in memory.
void readImageMetadataFromBytes(const QByteArray& bytes, TMediaMetadata& out, bool allKeys,
                                bool quickTime);

} // namespace zentavo
