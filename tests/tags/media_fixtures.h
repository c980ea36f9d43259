// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

// Small photo and audio files for the metadata tests, made here: images of a few markers that
// Exiv2 then writes metadata into, and the headers of audio streams that TagLib then tags.
namespace zentavo::test {

// A baseline JPEG of the given size: start, frame header, scan header, one byte of scan, end.
// Enough for metadata readers, which never decode the picture. extraScan pads the scan.
QByteArray tinyJpeg(int width, int height, int extraScan = 0);

// A 4 x 3 grey PNG.
QByteArray tinyPng();

// A grey 64 x 64 JPEG that decoders read: the tables of a picture whose blocks are all zero. (A
// smaller picture would be stored by libheif's encoder as a grid, whose Exif block Exiv2 0.27 looks
// for in the wrong place.)
QByteArray decodableJpeg();

// The audio files below last 3 seconds and carry 48,000 bytes of stream (128 kbit/s), which is not
// real audio: readers take the length from the headers and the bit rate from the sizes.

// A FLAC stream at 44.1 kHz.
QByteArray tinyFlac();

// An Ogg Vorbis stream at 44.1 kHz: the three header packets, then the stream in one page whose
// position gives the length.
QByteArray tinyOggVorbis();

// An Ogg Opus stream: its two header packets, then the stream in one page.
QByteArray tinyOpus();

// An M4A file without a tag: one AAC track at 44.1 kHz.
QByteArray tinyM4a();

// An MP4 box of the type with the body.
QByteArray mp4Box(const char* type, const QByteArray& body);
QByteArray bigEndian32(quint32 value);
// A movie header box (version 0) made at the time (seconds since 1904), with its length in units
// of the time scale.
QByteArray movieHeader(quint32 created, quint32 timescale, quint32 duration);

// Writes Exif or XMP keys into the image at the path with Exiv2; each value is read as the
// key's type reads text ("1/250" for a fraction). Fails the test on an error.
void writeImageKeys(const QString& path,
                    const std::vector<std::pair<const char*, const char*>>& keys);

// The Exif keys of a camera's photo with every field the variables read: make, model, lens,
// orientation 6, ISO 200, 1/250 s, f/2.8, 50 mm, a place south and east, and the original date
// 2024-06-01 14:03:22.120+02:00.
const std::vector<std::pair<const char*, const char*>>& cameraPhotoKeys();

// Writes these artist, title and date into the audio file at the path with TagLib, in the tag
// its format keeps them in (a Vorbis comment, an MP4 item list). Fails the test on an error.
void writeAudioTag(const QString& path, const QString& artist, const QString& title,
                   const QString& date);

// libheif's encoder, empty when it is not installed.
QString heifEncoder();

// Encodes the JPEG at jpegPath as the HEIF or AVIF file outPath (by its suffix) with the encoder,
// which carries the JPEG's Exif block over. Fails the test when it cannot.
void encodeHeif(const QString& jpegPath, const QString& outPath);

} // namespace zentavo::test
