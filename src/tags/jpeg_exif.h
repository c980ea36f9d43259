// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <optional>
#include <utility>
#include <vector>

// A small reader of the fields most photos are named by (dates, camera, exposure, size, place)
// from a JPEG's Exif block, for the many files that hold nothing unusual. It reads a file the way
// the image library reads it and gives up on everything it would read differently (XMP, IPTC,
// maker notes beside GPS data, several ICC chunks, directories that overlap, odd types), so that
// its answers equal the library's wherever it gives one; the caller then asks the library.
namespace zentavo {

// The Exif tags the reader looks at.
enum TJpegExifTag {
    jxMake,
    jxModel,
    jxOrientation,
    jxLensModel,
    jxIso,
    jxExposureTime,
    jxFNumber,
    jxFocalLength,
    jxPixelXDimension,
    jxPixelYDimension,
    jxDateTimeOriginal,
    jxSubSecTimeOriginal,
    jxOffsetTimeOriginal,
    jxDateTimeDigitized,
    jxSubSecTimeDigitized,
    jxOffsetTimeDigitized,
    jxGpsLatitude,
    jxGpsLatitudeRef,
    jxGpsLongitude,
    jxGpsLongitudeRef,
};
inline constexpr int kJpegExifTagCount = 20;

// The image library's key of each tag ("Exif.Image.Make"), and its directory and number.
struct TJpegExifTagInfo {
    const char* key;
    int directory; // 0 the main image, 1 the Exif directory, 2 the GPS directory
    quint16 number;
};
const TJpegExifTagInfo& jpegExifTagInfo(TJpegExifTag tag);

struct TJpegExif {
    // The picture's size from its first frame header with a height (0 when there is none).
    int Width = 0;
    int Height = 0;
    // Each tag's value as the library gives it as text (numbers separated by blanks, texts up to
    // their first zero byte), or its fractions (each part read as a signed 32-bit number, as the
    // library hands them over); absent when the file does not have the tag.
    std::array<std::optional<QString>, kJpegExifTagCount> Texts;
    std::array<std::vector<std::pair<double, double>>, kJpegExifTagCount> Fractions;
};

struct TJpegExifRead {
    enum Status {
        Read,     // Exif holds the values
        NeedMore, // the bytes end before the picture's scan; Needed says how many to give
        Unsure,   // not a JPEG, or one the library may read otherwise: ask the library
    };
    Status Status = Unsure;
    qsizetype Needed = 0;
    TJpegExif Exif;
};

// Reads the first bytes of a file (all of it when atEnd says they are all). Never throws; bytes
// that do not form a JPEG or that the reader does not read exactly as the library give Unsure.
TJpegExifRead readJpegExif(QByteArrayView bytes, bool atEnd);

} // namespace zentavo
