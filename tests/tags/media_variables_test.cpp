// SPDX-License-Identifier: GPL-3.0-or-later
// The metadata variables and metadata() in name expressions, over a photo, a photo without
// metadata and a FLAC file made here.
#include "media_fixtures.h"

#include "engine/engine_error.h"
#include "engine/name_expression.h"
#include "engine/name_expression_template.h"
#include "engine/renaming_rules.h"
#include "platform/file_status.h"
#include "tags/metadata_cache.h"

#include "common/temp_dir.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace zentavo {
namespace {

class MediaVariables : public ::testing::Test {
protected:
    void SetUp() override {
        photo = dir.write("IMG_0001.jpg", test::tinyJpeg(4000, 3000));
        test::writeImageKeys(photo, test::cameraPhotoKeys());
        plain = dir.write("plain.jpg", test::tinyJpeg(8, 8));
        song = dir.write("song.flac", test::tinyFlac());
        test::writeAudioTag(song, QStringLiteral("Ärtist"), QStringLiteral("It's"),
                            QStringLiteral("2019-05-03"));
    }

    static TNameExpressionInput input(const QString& expression, const QString& path) {
        TNameExpressionInput in;
        in.Expression = expression;
        in.FilePath = path;
        in.CurrentValue = QStringLiteral("name");
        in.InitialValue = QStringLiteral("name");
        in.FileNumber = QStringLiteral("1");
        return in;
    }

    static QString evaluate(const QString& expression, const QString& path) {
        return EvaluateNameExpression(input(expression, path));
    }

    TestDir dir;
    QString photo, plain, song;
};

TEST_F(MediaVariables, EveryVariable) {
    const struct {
        const char* expression;
        int file; // 0 the photo, 1 the FLAC file
        const char* expected;
    } rows[] = {
        {"format_date_time(<IMAGE_DATE_TAKEN>, 'yyyy-mm-dd hh-nn-ss')", 0, "2024-06-01 14-03-22"},
        {"format_date_time(<image_date_taken>, 'hh:nn:ss.zzz')", 0, "14:03:22.120"},
        {"<IMAGE_CAMERA_MAKE>", 0, "Canon"},
        {"<IMAGE_CAMERA_MODEL>", 0, "Canon EOS R6"},
        {"<IMAGE_LENS>", 0, "RF24-105mm F4 L IS USM"},
        // Orientation 6 shows the picture turned by a quarter.
        {"<IMAGE_WIDTH> + 'x' + <IMAGE_HEIGHT>", 0, "3000x4000"},
        {"<IMAGE_ORIENTATION>", 0, "6"},
        {"<IMAGE_ISO>", 0, "200"},
        {"<IMAGE_EXPOSURE>", 0, "1/250"},
        {"<IMAGE_FNUMBER>", 0, "2.8"},
        {"<IMAGE_FOCAL_LENGTH>", 0, "50"},
        {"<GPS_LATITUDE>", 0, "-33.86"},
        {"<GPS_LONGITUDE>", 0, "151.215"},
        {"<MEDIA_DURATION>", 1, "3"},
        {"<MEDIA_BITRATE>", 1, "128"},
        // Formats the built-in readers do not read take their tag from TagLib.
        {"<MP3TAG_ARTIST> + ' - ' + <MP3TAG_TITLE> + ' ' + <MP3TAG_YEAR>", 1, "Ärtist - It's 2019"},
        {"metadata('IMAGE_DATE_TAKEN', '')", 0, "2024-06-01 14:03:22.120+02:00"},
        {"metadata('Exif.Photo.OffsetTimeOriginal', '')", 0, "+02:00"},
        {"metadata('Exif.Image.Make', '?')", 0, "Canon"},
        {"metadata('Xmp.dc.title', 'none')", 0, "none"},
        {"metadata('mp3tag_artist', '')", 1, "Ärtist"},
        {"format_date_time(metadata('IMAGE_DATE_TAKEN', file_last_modified(<FILE_PATH>)), 'yyyy')",
         0, "2024"},
        {"iif(metadata('IMAGE_DATE_TAKEN', '') = '', 'modified', 'taken')", 0, "taken"},
        {"iif(metadata('IMAGE_DATE_TAKEN', '') = '', 'modified', 'taken')", 1, "modified"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(evaluate(QString::fromUtf8(row.expression), row.file == 0 ? photo : song),
                  QString::fromUtf8(row.expected))
            << row.expression;
}

// The audio formats whose tags the built-in readers do not read give their tag, length and bit rate
// through the audio library.
TEST_F(MediaVariables, AudioFormatsOfTheLibrary) {
    const struct {
        const char* name;
        QByteArray bytes;
    } files[] = {
        {"song.ogg", test::tinyOggVorbis()},
        {"song.opus", test::tinyOpus()},
        {"song.m4a", test::tinyM4a()},
    };
    for (const auto& file : files) {
        const QString path = dir.write(QLatin1String(file.name), file.bytes);
        test::writeAudioTag(path, QStringLiteral("Ärtist"), QStringLiteral("It's"),
                            QStringLiteral("2019-05-03"));
        EXPECT_EQ(evaluate(QStringLiteral("<MP3TAG_ARTIST> + ' - ' + <MP3TAG_TITLE> + ' ' + "
                                          "<mp3tag_year> + ' ' + <MEDIA_DURATION> + ' s ' + "
                                          "<MEDIA_BITRATE> + ' kbit/s'"),
                           path),
                  QStringLiteral("Ärtist - It's 2019 3 s 128 kbit/s"))
            << file.name;
    }
}

// Photos in the HEIF containers give the date taken and camera that the JPEG they were encoded
// from had.
TEST_F(MediaVariables, HeifAndAvifPhotos) {
    if (test::heifEncoder().isEmpty())
        GTEST_SKIP() << "libheif's encoder heif-enc is not installed";
    const QString jpeg = dir.write("source.jpg", test::decodableJpeg());
    test::writeImageKeys(jpeg, test::cameraPhotoKeys());
    for (const char* name : {"IMG_0002.heic", "IMG_0003.avif"}) {
        const QString path = dir.file(QLatin1String(name));
        test::encodeHeif(jpeg, path);
        EXPECT_EQ(evaluate(QStringLiteral("format_date_time(<IMAGE_DATE_TAKEN>, 'yyyy-mm-dd "
                                          "hh-nn-ss') + ' ' + <IMAGE_CAMERA_MODEL>"),
                           path),
                  QStringLiteral("2024-06-01 14-03-22 Canon EOS R6"))
            << name;
    }
}

// A file without the value fails as the tag variables fail, with the variable left in the text;
// metadata() gives its default instead, a file date included.
TEST_F(MediaVariables, MissingValues) {
    for (const char* expression : {"<IMAGE_DATE_TAKEN>", "<GPS_LATITUDE>", "<MEDIA_DURATION>"}) {
        try {
            evaluate(QLatin1String(expression), plain);
            ADD_FAILURE() << expression;
        } catch (const EngineError& e) {
            EXPECT_EQ(e.message(),
                      QStringLiteral("Unable to process expression:\r\n%1.").arg(expression));
        }
    }
    const QDateTime modified =
        QDateTime::fromMSecsSinceEpoch(platform::fileStatus(plain).lastWriteMs);
    EXPECT_EQ(evaluate(QStringLiteral("format_date_time(metadata('IMAGE_DATE_TAKEN', "
                                      "file_last_modified(<FILE_PATH>)), 'yyyy-mm-dd')"),
                       plain),
              modified.toString(QStringLiteral("yyyy-MM-dd")));
    EXPECT_EQ(evaluate(QStringLiteral("metadata('Exif.Image.Make', '?')"), plain), "?");
    EXPECT_THROW(evaluate(QStringLiteral("metadata(1, '?')"), plain), EngineError);
}

// An expression read once for all files gives every file what its text gives: the values, and the
// error with the text for a file that lacks one. Values that would read differently in the text
// (an apostrophe, a variable's name, a date at midnight whose serial has no point) included.
TEST_F(MediaVariables, PreparedExpressionsGiveWhatTheTextGives) {
    const QString odd = dir.write("odd.jpg", test::tinyJpeg(16, 9));
    test::writeImageKeys(odd, {{"Exif.Image.Make", "Bob's <IMAGE_ISO>"},
                               {"Exif.Image.Model", "kte_expr(1)"},
                               {"Exif.Photo.ISOSpeedRatings", "100"},
                               {"Exif.Photo.DateTimeOriginal", "2024:06:01 00:00:00"}});
    const struct {
        const char* expression;
        bool prepared;
    } rows[] = {
        {"format_date_time(<IMAGE_DATE_TAKEN>, 'yyyy-mm-dd hh-nn-ss.zzz')", true},
        {"<IMAGE_CAMERA_MAKE> + '_' + <CURRENT_NAME> + to_string(<FILENO>)", true},
        {"<image_camera_model> + <IMAGE_WIDTH> + 'x' + <IMAGE_HEIGHT> + <IMAGE_ISO>", true},
        {"iif(<GPS_LATITUDE> < 0, 'south', 'north') + <MEDIA_DURATION>", true},
        {"date_time_diff(<IMAGE_DATE_TAKEN>, <IMAGE_DATE_TAKEN>) + <IMAGE_EXPOSURE>", true},
        {"'<IMAGE_LENS>' + <IMAGE_LENS>", false},
        {"metadata('IMAGE_ISO', '') + <IMAGE_ISO>", false},
    };
    for (const auto& row : rows) {
        const QString expression = QString::fromUtf8(row.expression);
        const TNameExpressionTemplate prepared(expression);
        EXPECT_EQ(prepared.IsPrepared(), row.prepared) << row.expression;
        for (const QString& path : {photo, plain, song, odd}) {
            TNameExpressionInput in = input(expression, path);
            in.FileNumber = QStringLiteral("12");
            const QString expected = valueOrErrorText([&] { return EvaluateNameExpression(in); });
            in.Expression = QStringLiteral("ignored");
            EXPECT_EQ(valueOrErrorText([&] { return prepared.Evaluate(in); }), expected)
                << row.expression << " on " << path.toStdString();
        }
    }
}

// One file name with five metadata variables and metadata() reads the file once.
TEST_F(MediaVariables, FileIsReadOnce) {
    const QString copy = dir.write("copy.jpg", dir.read("IMG_0001.jpg"));
    const TRenamingRules rules(
        {QStringLiteral("EXPRESSION:<IMAGE_CAMERA_MAKE> + <IMAGE_ISO> + <IMAGE_FNUMBER> + "
                        "metadata('Exif.Image.Model', '') + <IMAGE_LENS>;"),
         QStringLiteral("EXPRESSION:format_date_time(<IMAGE_DATE_TAKEN>, 'yyyy');")},
        {}, true);
    const quint64 before = TMediaMetadataCache::shared().readCount();
    const TNewName name = rules.ComputeNewName(0, copy);
    EXPECT_EQ(name.NewFileName, "2024.jpg") << name.Error.toStdString();
    EXPECT_EQ(TMediaMetadataCache::shared().readCount(), before + 1);
}

} // namespace
} // namespace zentavo
