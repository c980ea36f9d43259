// SPDX-License-Identifier: GPL-3.0-or-later
// The metadata reader over photos and audio files made by the tests, damaged and hostile ones
// included, and the text forms of its values.
#include "media_fixtures.h"
#include "tags/media_metadata.h"
#include "tags/metadata_cache.h"
#include "tags/metadata_values.h"
#include "tags/movie_header.h"

#include "common/temp_dir.h"

#include <QFile>
#include <QtEndian>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace zentavo {
namespace {

using test::bigEndian32;
using test::mp4Box;
using test::tinyJpeg;
using test::writeImageKeys;

// Returns true when every field of m is empty, skipping the fields listed in except; it walks all
// kMediaFieldCount indices and turns each one into a TMediaField to look it up in except.
bool noFields(const TMediaMetadata& m, std::initializer_list<TMediaField> except = {}) {
    for (int f = 0; f < kMediaFieldCount; ++f)
        if (std::find(except.begin(), except.end(), TMediaField(f)) == except.end() &&
            !m.Fields[size_t(f)].isEmpty())
            return false;
    return true;
}

// A JPEG with no Exif still has a frame header, so only the width and height come through, and no
// raw keys are kept.
TEST(MediaMetadata, PhotoWithoutExifGivesOnlyItsSize) {
    TestDir dir;
    const TMediaMetadata m = readMediaMetadata(dir.write("plain.jpg", tinyJpeg(640, 480)), true);
    EXPECT_EQ(m.field(mfWidth), "640");
    EXPECT_EQ(m.field(mfHeight), "480");
    EXPECT_TRUE(noFields(m, {mfWidth, mfHeight}));
    EXPECT_TRUE(m.Keys.empty());
}

// The XMP date written with a "T" and a zone comes back with a space in place of the "T" and the
// zone kept; the width of 4 comes from the PNG's own header.
TEST(MediaMetadata, PngDateComesFromXmp) {
    TestDir dir;
    const QString path = dir.write("scan.png", test::tinyPng());
    writeImageKeys(path, {{"Xmp.xmp.CreateDate", "2023-12-31T23:59:58+01:00"}});
    const TMediaMetadata m = readMediaMetadata(path, true);
    EXPECT_EQ(m.field(mfDateTaken), "2023-12-31 23:59:58+01:00");
    EXPECT_EQ(m.field(mfWidth), "4");
    ASSERT_NE(m.key(QStringLiteral("Xmp.xmp.CreateDate")), nullptr);
}

// Exif wins over XMP, and the original date over the digitized one.
TEST(MediaMetadata, DateTakenPrefersTheOriginalExifDate) {
    TestDir dir;
    const QString path = dir.write("p.jpg", tinyJpeg(8, 8));
    // With no original date, the Exif digitized date (2020) is taken over the older XMP date
    // (2019).
    writeImageKeys(path, {{"Exif.Photo.DateTimeDigitized", "2020:01:01 00:00:01"},
                          {"Xmp.xmp.CreateDate", "2019-01-01T00:00:00"}});
    EXPECT_EQ(readMediaMetadata(path, false).field(mfDateTaken), "2020-01-01 00:00:01");
    // This second write adds the original date, which then takes over from the digitized one.
    writeImageKeys(path, {{"Exif.Photo.DateTimeOriginal", "2021:02:03 04:05:06"}});
    EXPECT_EQ(readMediaMetadata(path, false).field(mfDateTaken), "2021-02-03 04:05:06");
}

// Damaged and hostile photos give what can be read, never a crash or an exception.
TEST(MediaMetadata, DamagedPhotosGiveNoMetadata) {
    TestDir dir;
    const QString whole = dir.write("whole.jpg", tinyJpeg(8, 8));
    writeImageKeys(whole, {{"Exif.Image.Make", "Canon"},
                           {"Exif.Photo.DateTimeOriginal", "2024:06:01 14:03:22"}});
    const QByteArray bytes = dir.read("whole.jpg");

    // Cut in the middle of the Exif block.
    const TMediaMetadata cut = readMediaMetadata(dir.write("cut.jpg", bytes.left(40)), true);
    EXPECT_TRUE(cut.field(mfDateTaken).isEmpty());

    // An Exif block whose only entry claims 4 GB of text, and a second one whose directory claims
    // 65535 entries.
    QByteArray tiff("II*\0\x08\0\0\0", 8);
    tiff += QByteArray("\x01\x00\x0f\x01\x02\x00\xff\xff\xff\xff\x1a\x00\x00\x00", 14);
    tiff += QByteArray(4, '\0');
    QByteArray manyEntries("II*\0\x08\0\0\0\xff\xff", 10);
    for (const QByteArray& body : {tiff, manyEntries}) {
        QByteArray app1("Exif\0\0", 6);
        app1 += body;
        QByteArray jpeg("\xff\xd8\xff\xe1", 4);
        // The two length bytes are big-endian and count themselves but not the marker, so 2 is
        // added. For example, 6 bytes of "Exif\0\0" plus the 26-byte first body give 32, which is
        // written as 0x00 0x22 (34).
        jpeg += char((app1.size() + 2) >> 8);
        jpeg += char((app1.size() + 2) & 0xff);
        jpeg += app1;
        // mid(2) drops the tiny JPEG's own start marker, because this buffer already begins with
        // one.
        jpeg += tinyJpeg(8, 8).mid(2);
        const TMediaMetadata m = readMediaMetadata(dir.write("huge.jpg", jpeg), true);
        EXPECT_TRUE(m.field(mfCameraMake).isEmpty());
    }

    // Arbitrary bytes under every kind of name.
    for (const char* name : {"x.jpg", "x.png", "x.mp4", "x.flac", "x.cr3", "x.m4a"}) {
        // The reader is chosen by the name's suffix, so the same 30 bytes of JPEG start plus 64
        // bytes of 0x01 reach each format's parser.
        const TMediaMetadata m = readMediaMetadataFromBytes(bytes.left(30) + QByteArray(64, '\x01'),
                                                            QString::fromLatin1(name), true);
        EXPECT_TRUE(m.field(mfDateTaken).isEmpty()) << name;
    }
}

// A pipe that nobody writes to would hold the reader forever: it is not opened.
TEST(MediaMetadata, FifoNamedLikeAPhotoIsNotOpened) {
    TestDir dir;
    const QString path = dir.file("photo.jpg");
    // mkfifo returns 0 when the pipe is made; without it the test would read a missing file
    // instead of a pipe.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    EXPECT_TRUE(noFields(readMediaMetadata(path, true)));
    // The shared cache is checked too, so a read through the cache must not block on the pipe
    // either.
    EXPECT_TRUE(noFields(*TMediaMetadataCache::shared().get(path, true)));
}

TEST(MediaMetadata, FlacGivesItsTagAndLength) {
    TestDir dir;
    const QString path = dir.write("song.flac", test::tinyFlac());
    test::writeAudioTag(path, QStringLiteral("Ärtist"), QStringLiteral("Song"),
                        QStringLiteral("2019-05-03"));
    const TMediaMetadata m = readMediaMetadata(path, false);
    // The 3 seconds come from the stream headers of tinyFlac, not from its bytes. The tag slots
    // used here are 0 for the artist, 1 for the title and 6 for the year; the full date
    // "2019-05-03" comes back as the year "2019".
    EXPECT_EQ(m.field(mfDuration), "3");
    ASSERT_TRUE(m.AudioTag);
    EXPECT_EQ((*m.AudioTag)[0], QStringLiteral("Ärtist"));
    EXPECT_EQ((*m.AudioTag)[1], "Song");
    EXPECT_EQ((*m.AudioTag)[6], "2019");
}

// A movie of 5 seconds, made on 2024-06-01 14:03:22 UTC.
QByteArray tinyMp4() {
    // The movie header has a time scale of 1000 and a duration of 5000 units, so 5000 / 1000 = 5
    // seconds.
    return mp4Box("ftyp", QByteArray("isom\0\0\x02\0isomiso2mp41", 20)) +
           mp4Box("moov", test::movieHeader(3800095402u, 1000, 5000)) +
           mp4Box("mdat", QByteArray(16, '\0'));
}

TEST(MediaMetadata, Mp4GivesItsCreationTimeAndLength) {
    TestDir dir;
    const TMediaMetadata m = readMediaMetadata(dir.write("clip.mp4", tinyMp4()), false);
    // A creation time from the movie header carries "Z", as it is UTC.
    EXPECT_EQ(m.field(mfDateTaken), "2024-06-01 14:03:22Z");
    EXPECT_EQ(m.field(mfDuration), "5");
}

// The box walk: 64-bit sizes and version 1 headers are read; sizes that do not fit the bytes,
// and a movie box without a header, give nothing.
TEST(MovieHeader, DeclaredSizesAreChecked) {
    // The version 1 layout has 64-bit times. Created is the high word 0 and the low word
    // 3800095402, modified is 0, the scale is 600, and the duration is 1200, so 1200 / 600 = 2
    // seconds.
    const QByteArray v1 = QByteArray("\x01\0\0\0", 4) + bigEndian32(0) + bigEndian32(3800095402u) +
                          bigEndian32(0) + bigEndian32(0) + bigEndian32(600) + bigEndian32(0) +
                          bigEndian32(1200) + QByteArray(80, '\0');
    // A size field of 1 means a 64-bit size follows: 24 bytes, which are the 16 bytes of header
    // plus 8 bytes of 'x'. The walk must skip it to reach the movie box.
    QByteArray large = bigEndian32(1) + QByteArray("free", 4) + bigEndian32(0) + bigEndian32(24) +
                       QByteArray(8, 'x');
    const struct {
        const char* what;
        QByteArray bytes;
        quint64 created; // 0: no header expected
        double seconds;
    } rows[] = {
        {"version 1 after a box with a 64-bit size", large + mp4Box("moov", mp4Box("mvhd", v1)),
         3800095402u, 2},
        {"a movie box that claims more than the file",
         bigEndian32(4000) + QByteArray("moov", 4) + mp4Box("mvhd", v1), 0, 0},
        {"a box smaller than its header",
         bigEndian32(4) + QByteArray("free", 4) + mp4Box("moov", mp4Box("mvhd", v1)), 0, 0},
        {"a movie box without a header", mp4Box("moov", mp4Box("trak", QByteArray(8, '\0'))), 0, 0},
        {"a header cut short", mp4Box("moov", mp4Box("mvhd", v1.left(20))), 0, 0},
    };
    for (const auto& row : rows) {
        TagSource source(row.bytes);
        const std::optional<TMovieHeader> header = readMovieHeader(source);
        // A missing header counts as 0 for both values, which matches the rows that expect
        // nothing.
        EXPECT_EQ(header ? header->CreatedSeconds : 0, row.created) << row.what;
        EXPECT_EQ(header ? header->DurationSeconds : 0, row.seconds) << row.what;
    }
}

TEST(MediaMetadata, CacheReadsAFileOnceUntilItChanges) {
    TestDir dir;
    const QString path = dir.write("c.jpg", tinyJpeg(8, 8));
    TMediaMetadataCache cache;
    const auto first = cache.get(path, false);
    // The second request returns the cached entry without a read, so the count stays at 1.
    EXPECT_EQ(cache.get(path, false), first);
    EXPECT_EQ(cache.readCount(), 1u);
    // Asking for the raw keys reads the file again, once.
    EXPECT_TRUE(cache.get(path, true)->HasAllKeys);
    // A later request without keys is served by the fuller entry, so only one more read happens.
    EXPECT_TRUE(cache.get(path, false)->HasAllKeys);
    EXPECT_EQ(cache.readCount(), 2u);
    // Writing a key changes the file, so the next request reads it again (count 3) and sees the
    // new model.
    writeImageKeys(path, {{"Exif.Image.Model", "X100"}});
    EXPECT_EQ(cache.get(path, false)->field(mfCameraModel), "X100");
    EXPECT_EQ(cache.readCount(), 3u);
}

TEST(MetadataValues, Dates) {
    // Sub-seconds are trimmed and added after a point, and a zone such as "-0530" gets a colon. A
    // date alone gets midnight. All-zero or blank dates, the year 1850, February 30 and hour 25
    // give no date.
    const struct {
        const char* text;
        const char* subSeconds;
        const char* zone;
        const char* expected; // "" for no date
    } cases[] = {
        {"2024:06:01 14:03:22", "", "", "2024-06-01 14:03:22"},
        {"2024:06:01 14:03:22", "12", "+02:00", "2024-06-01 14:03:22.12+02:00"},
        {"2024:06:01 14:03:22", " 5 ", "-0530", "2024-06-01 14:03:22.5-05:30"},
        {"2024-06-01T14:03:22.120Z", "", "", "2024-06-01 14:03:22.120Z"},
        {"2024-06-01", "", "", "2024-06-01 00:00:00"},
        {"0000:00:00 00:00:00", "", "", ""},
        {"    :  :     :  :  ", "", "", ""},
        {"1850:01:01 00:00:00", "", "", ""},
        {"2024:02:30 10:00:00", "", "", ""},
        {"2024:06:01 25:00:00", "", "", ""},
    };
    for (const auto& c : cases) {
        const auto date =
            parseMediaDate(QString::fromLatin1(c.text), QString::fromLatin1(c.subSeconds),
                           QString::fromLatin1(c.zone));
        EXPECT_EQ(date ? mediaDateText(*date) : QString(), QLatin1String(c.expected)) << c.text;
    }
    const auto date = parseMediaDate(QStringLiteral("2024:06:01 14:03:22"), QStringLiteral("5"));
    // The serial is a day count with the time as a fraction of a day. The sub-second "5" adds half
    // a second, so 14:03:22.5 is 50602.5 / 86400 of a day.
    EXPECT_DOUBLE_EQ(mediaDateSerial(*date), 45444 + (14 * 3600 + 3 * 60 + 22.5) / 86400);
}

TEST(MetadataValues, ExposureFocalAndGps) {
    // 10/2500 reduces to 1/250. 4/10 becomes the decimal 0.4 because its fraction has no numerator
    // of 1, and 5/2 becomes 2.5. A zero numerator or denominator gives empty text.
    EXPECT_EQ(exposureText(1, 250), "1/250");
    EXPECT_EQ(exposureText(10, 2500), "1/250");
    EXPECT_EQ(exposureText(1, 3), "1/3");
    EXPECT_EQ(exposureText(4, 10), "0.4");
    EXPECT_EQ(exposureText(5, 2), "2.5");
    EXPECT_EQ(exposureText(0, 1), "");
    EXPECT_EQ(exposureText(1, 0), "");
    // decimalText drops trailing zeros, so 50 has no point.
    EXPECT_EQ(decimalText(2.8, 2), "2.8");
    EXPECT_EQ(decimalText(50, 2), "50");
    // 52 degrees 30 minutes is 52.5. 13 + 24/60 + 36/3600 = 13.41, which turns negative for "W".
    // Minutes of 61 and 200 degrees are out of range and give no value.
    EXPECT_EQ(gpsDegreesText(52, 30, 0, QStringLiteral("N")).value_or(""), "52.5");
    EXPECT_EQ(gpsDegreesText(13, 24, 36, QStringLiteral("W")).value_or(""), "-13.41");
    EXPECT_FALSE(gpsDegreesText(52, 61, 0, QStringLiteral("N")));
    EXPECT_FALSE(gpsDegreesText(200, 0, 0, QStringLiteral("E")));
}

} // namespace
} // namespace zentavo
