// SPDX-License-Identifier: GPL-3.0-or-later
#include "media_fixtures.h"

#include <QFile>
#include <QList>
#include <QProcess>
#include <QStandardPaths>
#include <QtEndian>

#include <exiv2/exiv2.hpp>
#include <taglib/fileref.h>
#include <taglib/tpropertymap.h>

#include <gtest/gtest.h>

#include <algorithm>

namespace zentavo::test {

namespace {

void append16(QByteArray& out, int value) {
    out += char((value >> 8) & 0xff);
    out += char(value & 0xff);
}

template <typename T> void appendLittleEndian(QByteArray& out, T value) {
    const qsizetype at = out.size();
    out.resize(at + qsizetype(sizeof(T)));
    qToLittleEndian(value, out.data() + at);
}

// The stream of the audio fixtures: 3 seconds of it at 128 kbit/s.
constexpr int kStreamBytes = 48000;
// The Ogg fixtures' stream packet: with the pages' own headers, about kStreamBytes.
constexpr int kOggStreamBytes = 47700;

// The checksum of an Ogg page: CRC-32 with the polynomial 0x04c11db7, most significant bit first.
quint32 oggChecksum(const QByteArray& page) {
    quint32 crc = 0;
    for (const char byte : page) {
        crc ^= quint32(quint8(byte)) << 24;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04c11db7u : crc << 1;
    }
    return crc;
}

enum OggPageFlags { kFirstPage = 2, kLastPage = 4 };

// An Ogg page of the one stream of the fixtures that holds these whole packets (of at most 255
// lacing values together).
QByteArray oggPage(int flags, quint64 position, quint32 number, const QList<QByteArray>& packets) {
    QByteArray lacing;
    QByteArray body;
    for (const QByteArray& packet : packets) {
        // A packet is cut into 255-byte segments and ends with a shorter one, perhaps empty.
        for (qsizetype left = packet.size();; left -= 255) {
            lacing += char(std::min<qsizetype>(left, 255));
            if (left < 255)
                break;
        }
        body += packet;
    }
    QByteArray page("OggS\0", 5);
    page += char(flags);
    appendLittleEndian(page, position);
    appendLittleEndian(page, quint32(0x5a54564f)); // the stream's serial number
    appendLittleEndian(page, number);
    appendLittleEndian(page, quint32(0)); // the checksum, computed with these bytes zero
    page += char(lacing.size());
    page += lacing + body;
    qToLittleEndian(oggChecksum(page), page.data() + 22);
    return page;
}

// The vendor field of the Ogg fixtures' comment headers.
QByteArray vendorField() {
    const QByteArray vendor("zentavo tests");
    QByteArray out;
    appendLittleEndian(out, quint32(vendor.size()));
    return out + vendor;
}

} // namespace

QByteArray bigEndian32(quint32 value) {
    QByteArray out(4, '\0');
    qToBigEndian(value, out.data());
    return out;
}

QByteArray mp4Box(const char* type, const QByteArray& body) {
    return bigEndian32(quint32(body.size() + 8)) + QByteArray(type, 4) + body;
}

QByteArray decodableJpeg() {
    QByteArray out("\xff\xd8", 2);
    // One quantization table of ones.
    out += QByteArray("\xff\xdb\x00\x43\x00", 5) + QByteArray(64, '\x01');
    // Frame header: 8-bit samples, 64 x 64, one component.
    out += QByteArray("\xff\xc0\x00\x0b\x08\x00\x40\x00\x40\x01\x01\x11\x00", 13);
    // Two Huffman tables of one one-bit code each: a zero difference of the first coefficient,
    // and the end of a block.
    for (const char* table : {"\x00", "\x10"}) {
        out += QByteArray("\xff\xc4\x00\x14", 4) + QByteArray(table, 1);
        out += QByteArray("\x01", 1) + QByteArray(15, '\0') + QByteArray("\x00", 1);
    }
    // The scan: 64 blocks of two bits each, all zero.
    out += QByteArray("\xff\xda\x00\x08\x01\x01\x00\x00\x3f\x00", 10);
    out += QByteArray(16, '\0') + QByteArray("\xff\xd9", 2);
    return out;
}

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
    out += QByteArray(kStreamBytes, '\0');
    return out;
}

QByteArray tinyOggVorbis() {
    QByteArray identification("\x01vorbis", 7);
    appendLittleEndian(identification, quint32(0)); // version
    identification += char(2);                      // channels
    appendLittleEndian(identification, quint32(44100));
    appendLittleEndian(identification, qint32(0)); // bit rates: most, nominal, least
    appendLittleEndian(identification, qint32(128000));
    appendLittleEndian(identification, qint32(0));
    identification += QByteArray("\xb8\x01", 2); // block sizes 256 and 2048, framing bit
    const QByteArray comment =
        QByteArray("\x03vorbis", 7) + vendorField() + QByteArray("\0\0\0\0\x01", 5);
    const QByteArray setup = QByteArray("\x05vorbis", 7) + QByteArray(32, '\0');
    return oggPage(kFirstPage, 0, 0, {identification}) + oggPage(0, 0, 1, {comment, setup}) +
           oggPage(kLastPage, 3 * 44100, 2, {QByteArray(kOggStreamBytes, '\0')});
}

QByteArray tinyOpus() {
    constexpr quint16 kPreSkip = 312;
    QByteArray head("OpusHead\x01\x02", 10); // version 1, 2 channels
    appendLittleEndian(head, kPreSkip);
    appendLittleEndian(head, quint32(48000)); // the input's sample rate
    appendLittleEndian(head, qint16(0));      // gain
    head += char(0);                          // channel mapping
    const QByteArray tags = QByteArray("OpusTags") + vendorField() + QByteArray(4, '\0');
    // Positions count samples at 48 kHz, the pre-skip included.
    return oggPage(kFirstPage, 0, 0, {head}) + oggPage(0, 0, 1, {tags}) +
           oggPage(kLastPage, 3 * 48000 + kPreSkip, 2, {QByteArray(kOggStreamBytes, '\0')});
}

QByteArray movieHeader(quint32 created, quint32 timescale, quint32 duration) {
    QByteArray body = bigEndian32(0) + bigEndian32(created) + bigEndian32(created) +
                      bigEndian32(timescale) + bigEndian32(duration) + bigEndian32(0x10000) +
                      QByteArray("\x01\x00", 2) + QByteArray(10, '\0');
    for (quint32 m : {0x10000u, 0u, 0u, 0u, 0x10000u, 0u, 0u, 0u, 0x40000000u})
        body += bigEndian32(m);
    return mp4Box("mvhd", body + QByteArray(24, '\0') + bigEndian32(2));
}

QByteArray tinyM4a() {
    constexpr quint32 kRate = 44100;
    const QByteArray fullBox(4, '\0'); // version 0, no flags
    QByteArray media = fullBox + bigEndian32(0) + bigEndian32(0) + bigEndian32(kRate) +
                       bigEndian32(3 * kRate) + QByteArray("\x55\xc4\0\0", 4);
    const QByteArray handler =
        fullBox + bigEndian32(0) + QByteArray("soun") + QByteArray(12, '\0') + QByteArray(1, '\0');
    // The stream's descriptor: AAC, 128 kbit/s at most and no average (readers take it from the
    // size of the media data), low complexity at 44.1 kHz in two channels.
    const QByteArray decoder = QByteArray("\x04\x11\x40\x15\0\0\0", 7) + bigEndian32(128000) +
                               bigEndian32(0) + QByteArray("\x05\x02\x12\x10", 4);
    const QByteArray descriptor =
        QByteArray("\x03\x19\0\x01\0", 5) + decoder + QByteArray("\x06\x01\x02", 3);
    const QByteArray sampleEntry =
        mp4Box("mp4a", QByteArray(6, '\0') + QByteArray("\0\x01", 2) + QByteArray(8, '\0') +
                           QByteArray("\0\x02\0\x10\0\0\0\0", 8) + bigEndian32(kRate << 16) +
                           mp4Box("esds", fullBox + descriptor));
    const QByteArray sampleTable = mp4Box("stsd", fullBox + bigEndian32(1) + sampleEntry) +
                                   mp4Box("stts", fullBox + bigEndian32(0)) +
                                   mp4Box("stsc", fullBox + bigEndian32(0)) +
                                   mp4Box("stsz", fullBox + bigEndian32(0) + bigEndian32(0)) +
                                   mp4Box("stco", fullBox + bigEndian32(0));
    const QByteArray mediaInfo =
        mp4Box("smhd", fullBox + bigEndian32(0)) +
        mp4Box("dinf", mp4Box("dref", fullBox + bigEndian32(1) +
                                          mp4Box("url ", QByteArray("\0\0\0\x01", 4)))) +
        mp4Box("stbl", sampleTable);
    const QByteArray track =
        mp4Box("trak", mp4Box("mdia", mp4Box("mdhd", media) + mp4Box("hdlr", handler) +
                                          mp4Box("minf", mediaInfo)));
    return mp4Box("ftyp", QByteArray("M4A \0\0\0\0M4A mp42isom", 20)) +
           mp4Box("moov", movieHeader(0, 1000, 3000) + track) +
           mp4Box("mdat", QByteArray(kStreamBytes, '\0'));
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

void writeAudioTag(const QString& path, const QString& artist, const QString& title,
                   const QString& date) {
    const auto text = [](const QString& value) {
        return TagLib::StringList(TagLib::String(value.toStdString(), TagLib::String::UTF8));
    };
    TagLib::FileRef file(QFile::encodeName(path).constData());
    ASSERT_FALSE(file.isNull()) << path.toStdString();
    TagLib::PropertyMap properties = file.file()->properties();
    properties.replace("ARTIST", text(artist));
    properties.replace("TITLE", text(title));
    properties.replace("DATE", text(date));
    EXPECT_TRUE(file.file()->setProperties(properties).isEmpty()) << path.toStdString();
    ASSERT_TRUE(file.save()) << path.toStdString();
}

QString heifEncoder() {
    return QStandardPaths::findExecutable(QStringLiteral("heif-enc"));
}

void encodeHeif(const QString& jpegPath, const QString& outPath) {
    QProcess encoder;
    encoder.start(heifEncoder(), {QStringLiteral("-q"), QStringLiteral("50"), jpegPath,
                                  QStringLiteral("-o"), outPath});
    ASSERT_TRUE(encoder.waitForFinished(120000)) << encoder.errorString().toStdString();
    ASSERT_EQ(encoder.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(encoder.exitCode(), 0) << encoder.readAllStandardError().toStdString();
}

} // namespace zentavo::test
