// SPDX-License-Identifier: GPL-3.0-or-later
#include "media_fixtures.h"

#include <exiv2/exiv2.hpp>
#include <taglib/flacfile.h>
#include <taglib/xiphcomment.h>

#include <gtest/gtest.h>

namespace zentavo::test {

namespace {

void append16(QByteArray& out, int value) {
    out += char((value >> 8) & 0xff);
    out += char(value & 0xff);
}

} // namespace

QByteArray tinyJpeg(int width, int height, int extraScan) {
    QByteArray out("\xff\xd8", 2);
    // Frame header: 8-bit samples, height, width, one component.
    out += QByteArray("\xff\xc0\x00\x0b\x08", 5);
    append16(out, height);
    append16(out, width);
    out += QByteArray("\x01\x01\x11\x00", 4);
    // Scan header with one component, then the scan's bytes (none of them 0xff).
    out += QByteArray("\xff\xda\x00\x08\x01\x01\x00\x00\x3f\x00", 10);
    out += QByteArray(1 + extraScan, '\x55');
    out += QByteArray("\xff\xd9", 2);
    return out;
}

QByteArray tinyPng() {
    static const unsigned char bytes[] = {
        0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48,
        0x44, 0x52, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x03, 0x08, 0x02, 0x00, 0x00,
        0x00, 0x3b, 0x96, 0x39, 0x91, 0x00, 0x00, 0x00, 0x09, 0x70, 0x48, 0x59, 0x73, 0x00,
        0x00, 0x0f, 0x61, 0x00, 0x00, 0x0f, 0x61, 0x01, 0xa8, 0x3f, 0xa7, 0x69, 0x00, 0x00,
        0x00, 0x14, 0x49, 0x44, 0x41, 0x54, 0x08, 0xd7, 0x63, 0x5c, 0xb0, 0x60, 0x09, 0x03,
        0x0c, 0x30, 0x31, 0x20, 0x01, 0x14, 0x0e, 0x00, 0x46, 0x8c, 0x01, 0xea, 0xdc, 0x87,
        0x0b, 0x3c, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82,
    };
    return QByteArray(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

QByteArray tinyFlac() {
    QByteArray out("fLaC", 4);
    out += QByteArray("\x80\x00\x00\x22", 4); // the last metadata block: STREAMINFO, 34 bytes
    append16(out, 4096);                      // minimum and maximum block size
    append16(out, 4096);
    out += QByteArray(6, '\0'); // frame sizes unknown
    // 44100 Hz, 2 channels, 16 bits, 132300 samples (3 seconds).
    const quint64 packed =
        (quint64(44100) << 44) | (quint64(1) << 41) | (quint64(15) << 36) | 132300;
    for (int shift = 56; shift >= 0; shift -= 8)
        out += char((packed >> shift) & 0xff);
    out += QByteArray(16, '\0'); // MD5 of the audio
    // 48,000 bytes of stream: 128 kbit/s over the 3 seconds.
    out += QByteArray(48000, '\0');
    return out;
}

void writeImageKeys(const QString& path,
                    const std::vector<std::pair<const char*, const char*>>& keys) {
    try {
        auto image = Exiv2::ImageFactory::open(path.toStdString());
        image->readMetadata();
        for (const auto& [key, value] : keys) {
            if (QByteArray(key).startsWith("Xmp."))
                image->xmpData()[key] = value;
            else
                image->exifData()[key] = value;
        }
        image->writeMetadata();
    } catch (const Exiv2::AnyError& e) {
        ADD_FAILURE() << "writing " << path.toStdString() << ": " << e.what();
    }
}

const std::vector<std::pair<const char*, const char*>>& cameraPhotoKeys() {
    static const std::vector<std::pair<const char*, const char*>> keys = {
        {"Exif.Image.Make", "Canon"},
        {"Exif.Image.Model", "Canon EOS R6"},
        {"Exif.Photo.LensModel", "RF24-105mm F4 L IS USM"},
        {"Exif.Image.Orientation", "6"},
        {"Exif.Photo.ISOSpeedRatings", "200"},
        {"Exif.Photo.ExposureTime", "1/250"},
        {"Exif.Photo.FNumber", "28/10"},
        {"Exif.Photo.FocalLength", "50/1"},
        {"Exif.GPSInfo.GPSLatitudeRef", "S"},
        {"Exif.GPSInfo.GPSLatitude", "33/1 51/1 36/1"},
        {"Exif.GPSInfo.GPSLongitudeRef", "E"},
        {"Exif.GPSInfo.GPSLongitude", "151/1 12/1 54/1"},
        {"Exif.Photo.DateTimeOriginal", "2024:06:01 14:03:22"},
        {"Exif.Photo.SubSecTimeOriginal", "120"},
        {"Exif.Photo.OffsetTimeOriginal", "+02:00"}};
    return keys;
}

void writeFlacTag(const QString& path, const QString& artist, const QString& title,
                  const QString& date) {
    TagLib::FLAC::File file(path.toUtf8().constData());
    ASSERT_TRUE(file.isValid());
    TagLib::Ogg::XiphComment* comment = file.xiphComment(true);
    comment->setArtist(TagLib::String(artist.toStdString(), TagLib::String::UTF8));
    comment->setTitle(TagLib::String(title.toStdString(), TagLib::String::UTF8));
    comment->addField("DATE", TagLib::String(date.toStdString(), TagLib::String::UTF8));
    ASSERT_TRUE(file.save());
}

} // namespace zentavo::test
