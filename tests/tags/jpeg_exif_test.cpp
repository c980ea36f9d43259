// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own reader of plain JPEG Exif blocks against the image library: wherever it
// answers, the same fields as the library; the files it does not read exactly as the library
// (XMP, a maker note beside GPS data, damaged blocks) it leaves to the library.
#include "media_fixtures.h"
#include "tags/image_metadata.h"
#include "tags/media_metadata.h"

#include "common/temp_dir.h"

#include <QtEndian>

#include <gtest/gtest.h>

namespace zentavo {
namespace {

using Keys = std::vector<std::pair<const char*, const char*>>;

// Whether the program's reader answers for the bytes; where it does, its fields must be the
// library's.
bool readsLikeTheLibrary(const QByteArray& bytes, const char* what) {
    TMediaMetadata own;
    const bool answered = readPlainJpegMetadata(bytes, own);
    if (answered) {
        TMediaMetadata library;
        readImageMetadataFromBytes(bytes, library, false);
        EXPECT_EQ(own.Fields, library.Fields) << what;
        EXPECT_EQ(own.DateTakenSerial, library.DateTakenSerial) << what;
    } else {
        EXPECT_TRUE(std::all_of(own.Fields.begin(), own.Fields.end(), [](const QString& f) {
            return f.isEmpty();
        })) << what;
    }
    return answered;
}

TEST(JpegExif, SameFieldsAsTheLibrary) {
    TestDir dir;
    const struct {
        const char* what;
        int height; // of the frame; 0 takes the size from Exif
        Keys keys;
        bool own; // whether the program's reader answers
    } rows[] = {
        {"every field", 3000, test::cameraPhotoKeys(), true},
        {"no Exif", 480, {}, true},
        {"the digitized date, turned, size from Exif",
         0,
         {{"Exif.Photo.DateTimeDigitized", "2020:01:01 00:00:01"},
          {"Exif.Image.Orientation", "8"},
          {"Exif.Photo.PixelXDimension", "640"},
          {"Exif.Photo.PixelYDimension", "480"}},
         true},
        {"odd values",
         600,
         {{"Exif.Image.Make", "  Nikon \xc3\xa9  "},
          {"Exif.Photo.ISOSpeedRatings", "100 200"},
          {"Exif.Photo.ExposureTime", "0/0"},
          {"Exif.Photo.FNumber", "4294967295/10"},
          {"Exif.Image.Orientation", "9"},
          {"Exif.Photo.DateTimeOriginal", "0000:00:00 00:00:00"},
          {"Exif.Photo.DateTimeDigitized", "2019:05:03 10:11:12"},
          {"Exif.GPSInfo.GPSLatitude", "52/1 61/1 0/1"}},
         true},
        {"a maker note without GPS",
         600,
         {{"Exif.Image.Make", "Canon"}, {"Exif.Photo.MakerNote", "1 2 3 4"}},
         true},
        {"XMP", 600, {{"Xmp.xmp.CreateDate", "2019-01-01T00:00:00"}}, false},
        {"a maker note beside GPS data",
         600,
         {{"Exif.Photo.MakerNote", "1 2 3 4"}, {"Exif.GPSInfo.GPSLatitude", "1/1 2/1 3/1"}},
         false},
    };
    for (const auto& row : rows) {
        const QString path = dir.write("p.jpg", test::tinyJpeg(800, row.height));
        if (!row.keys.empty())
            test::writeImageKeys(path, row.keys);
        EXPECT_EQ(readsLikeTheLibrary(dir.read("p.jpg"), row.what), row.own) << row.what;
        TMediaMetadata own, library;
        EXPECT_EQ(readPlainJpegFile(path, own), row.own) << row.what;
        readImageMetadata(QFile::encodeName(path), library, false);
        EXPECT_EQ(own.Fields, row.own ? library.Fields : TMediaMetadata().Fields) << row.what;
    }
}

QByteArray be16(quint16 v) {
    QByteArray out(2, '\0');
    qToBigEndian(v, out.data());
    return out;
}

QByteArray be32(quint32 v) {
    QByteArray out(4, '\0');
    qToBigEndian(v, out.data());
    return out;
}

QByteArray segment(quint8 marker, const QByteArray& body) {
    return QByteArray(1, '\xff') + char(marker) + be16(quint16(body.size() + 2)) + body;
}

// A big-endian block with the make and the original date, and a JPEG of it whose segments go on
// beyond the first bytes the reader takes (a comment of 40,000 bytes before the Exif block).
TEST(JpegExif, BigEndianBlockBeyondTheFirstRead) {
    const QByteArray date("2024:06:01 14:03:22", 20);
    QByteArray tiff = QByteArray("MM\0*", 4) + be32(8);
    // The main directory: the make (inline) and the Exif pointer; then the Exif directory with
    // the date, whose text follows it.
    tiff += be16(2) + be16(0x010f) + be16(2) + be32(4) + QByteArray("Sony", 4);
    tiff += be16(0x8769) + be16(4) + be32(1) + be32(38) + be32(0);
    tiff += be16(1) + be16(0x9003) + be16(2) + be32(20) + be32(56) + be32(0);
    tiff += date;
    const QByteArray jpeg = QByteArray("\xff\xd8", 2) + segment(0xfe, QByteArray(40000, 'c')) +
                            segment(0xe1, QByteArray("Exif\0\0", 6) + tiff) +
                            test::tinyJpeg(64, 48).mid(2);
    TestDir dir;
    const QString path = dir.write("big.jpg", jpeg);
    TMediaMetadata own, library;
    ASSERT_TRUE(readPlainJpegFile(path, own));
    readImageMetadata(QFile::encodeName(path), library, false);
    EXPECT_EQ(own.field(mfCameraMake), "Sony");
    EXPECT_EQ(own.field(mfDateTaken), "2024-06-01 14:03:22");
    EXPECT_EQ(own.Fields, library.Fields);
    // Cut before the picture's scan, the file is left to the library.
    TMediaMetadata cut;
    EXPECT_FALSE(readPlainJpegFile(dir.write("cut.jpg", jpeg.left(40100)), cut));
}

// Damaged blocks and blocks the library reads its own way: the reader leaves them all to it.
TEST(JpegExif, UnusualBlocksAreLeftToTheLibrary) {
    TestDir dir;
    const QString path = dir.write("p.jpg", test::tinyJpeg(8, 8));
    test::writeImageKeys(path, {{"Exif.Image.Make", "Canon"},
                                {"Exif.Photo.DateTimeOriginal", "2024:06:01 14:03:22"}});
    const QByteArray bytes = dir.read("p.jpg");
    ASSERT_TRUE(readsLikeTheLibrary(bytes, "as written"));
    // The block starts after the segment's marker, size and "Exif\0\0"; the library writes the
    // main directory at offset 8, little-endian, the make first.
    const qsizetype tiff = bytes.indexOf("II*");
    const qsizetype exifPointer = bytes.indexOf(QByteArray("\x69\x87\x04\x00\x01\x00\x00\x00", 8));
    ASSERT_GT(tiff, 0);
    ASSERT_GT(exifPointer, 0);
    auto patched = [&](qsizetype at, const QByteArray& with) {
        QByteArray out = bytes;
        out.replace(at, with.size(), with);
        return out;
    };
    const struct {
        const char* what;
        QByteArray bytes;
    } rows[] = {
        {"a header of neither byte order", patched(tiff, "XX")},
        {"a first directory beyond the block", patched(tiff + 4, QByteArray("\xff\xff\0\0", 4))},
        {"300 entries", patched(tiff + 8, QByteArray("\x2c\x01", 2))},
        {"the make as numbers", patched(tiff + 12, QByteArray("\x03\x00", 2))},
        {"the make beyond the block", patched(tiff + 18, QByteArray("\xff\xff\0\0", 4))},
        {"an Exif directory that is the first one",
         patched(exifPointer + 8, QByteArray("\x08\0\0\0", 4))},
        {"a file cut before its scan", bytes.left(bytes.indexOf("\xff\xda"))},
        {"not a JPEG", bytes.mid(2)},
    };
    for (const auto& row : rows)
        EXPECT_FALSE(readsLikeTheLibrary(row.bytes, row.what)) << row.what;
}

} // namespace
} // namespace zentavo
