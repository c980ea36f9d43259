// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

// Small photo and audio files for the metadata tests, made here: images of a few markers that
// Exiv2 then writes metadata into, and a FLAC stream header that TagLib then tags.
namespace zentavo::test {

// A baseline JPEG of the given size: start, frame header, scan header, one byte of scan, end.
// Enough for metadata readers, which never decode the picture. extraScan pads the scan.
QByteArray tinyJpeg(int width, int height, int extraScan = 0);

// A 4 x 3 grey PNG.
QByteArray tinyPng();

// A FLAC stream of 3 seconds at 44.1 kHz in its header, followed by 48,000 bytes of stream
// (not real frames: readers take the length from the header).
QByteArray tinyFlac();

// Writes Exif or XMP keys into the image at the path with Exiv2; each value is read as the
// key's type reads text ("1/250" for a fraction). Fails the test on an error.
void writeImageKeys(const QString& path,
                    const std::vector<std::pair<const char*, const char*>>& keys);

// The Exif keys of a camera's photo with every field the variables read: make, model, lens,
// orientation 6, ISO 200, 1/250 s, f/2.8, 50 mm, a place south and east, and the original date
// 2024-06-01 14:03:22.120+02:00.
const std::vector<std::pair<const char*, const char*>>& cameraPhotoKeys();

// Writes a Vorbis comment with these artist, title and date into the FLAC file at the path.
void writeFlacTag(const QString& path, const QString& artist, const QString& title,
                  const QString& date);

} // namespace zentavo::test
