// SPDX-License-Identifier: GPL-3.0-or-later
// The "Date taken" cells of the file grids: their text, read back by the grids' date sort, and the
// reading of many files in batches.
#include "media_fixtures.h"
#include "platform/date_reader.h"
#include "platform/date_time_text.h"
#include "tags/date_taken_cells.h"

#include "common/temp_dir.h"

#include <gtest/gtest.h>

#include <vector>

namespace zentavo {
namespace {

using test::tinyJpeg;
using test::tinyPng;
using test::writeImageKeys;

// A file's date taken comes out in the locale's date-and-time form that the grids' date sort
// reads back to the same moment, in locales of other orders and clocks; midnight shows the date
// alone; a file without a date shows nothing.
TEST(DateTakenCells, TextIsTheGridDateOfTheRecordedClockTime) {
    TestDir dir;
    const QString noon = dir.write("noon.jpg", tinyJpeg(8, 8));
    writeImageKeys(noon, {{"Exif.Photo.DateTimeOriginal", "2024:06:01 14:03:22"}});
    const QString midnight = dir.write("midnight.jpg", tinyJpeg(8, 8));
    writeImageKeys(midnight, {{"Exif.Photo.DateTimeOriginal", "2023:12:31 00:00:00"}});
    // A zone in the file does not move the clock time shown.
    const QString zoned = dir.write("zoned.jpg", tinyJpeg(8, 8));
    writeImageKeys(zoned, {{"Exif.Photo.DateTimeOriginal", "2022:03:27 02:30:00"},
                           {"Exif.Photo.OffsetTimeOriginal", "+09:00"}});
    const TMediaMetadata none = readMediaMetadata(dir.write("plain.png", tinyPng()), false);

    for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates),
                                  QLocale(QLocale::Ukrainian, QLocale::Ukraine),
                                  QLocale(QLocale::German, QLocale::Germany)}) {
        SCOPED_TRACE(locale.name().toStdString());
        const platform::TLocaleDateReader reader(locale);
        const QString noonText = dateTakenCellText(readMediaMetadata(noon, false), locale);
        EXPECT_TRUE(noonText.contains(QLatin1String("2024")));
        const std::optional<QDateTime> noonRead = reader.read(noonText);
        ASSERT_TRUE(noonRead.has_value()) << noonText.toStdString();
        EXPECT_EQ(noonRead->date(), QDate(2024, 6, 1));
        EXPECT_EQ(noonRead->time(), QTime(14, 3, 22));

        const QString midnightText = dateTakenCellText(readMediaMetadata(midnight, false), locale);
        EXPECT_EQ(midnightText, platform::dateText(QDate(2023, 12, 31), locale));

        const QString zonedText = dateTakenCellText(readMediaMetadata(zoned, false), locale);
        const std::optional<double> zonedSerial = reader.readSerial(zonedText);
        ASSERT_TRUE(zonedSerial.has_value()) << zonedText.toStdString();
        EXPECT_DOUBLE_EQ(*zonedSerial, readMediaMetadata(zoned, false).DateTakenSerial);

        EXPECT_TRUE(dateTakenCellText(none, locale).isEmpty());
    }
}

// Many files come in batches in order, each with the index of its first file; a file without a
// date or that does not exist gives an empty text; a known path gives its known text unread; a
// cancel stops before the first file.
TEST(DateTakenCells, ReadsInBatchesInOrder) {
    TestDir dir;
    QStringList paths;
    for (int i = 0; i < 4; ++i) {
        paths.append(dir.write(QStringLiteral("p%1.jpg").arg(i), tinyJpeg(8, 8)));
        const QByteArray date = QStringLiteral("2020:01:0%1 10:00:00").arg(i + 1).toLatin1();
        writeImageKeys(paths.last(), {{"Exif.Photo.DateTimeOriginal", date.constData()}});
    }
    paths.insert(2, dir.path() + QStringLiteral("/missing.jpg"));
    const QLocale locale;

    std::atomic_bool cancel = false;
    std::vector<int> firsts;
    QStringList texts;
    const QHash<QString, QString> known{{paths.at(1), QStringLiteral("known")}};
    readDateTakenCells(paths, known, cancel, 2, [&](int first, const QStringList& batch) {
        EXPECT_EQ(first, texts.size());
        firsts.push_back(first);
        texts += batch;
    });
    EXPECT_EQ(firsts, (std::vector<int>{0, 2, 4}));
    ASSERT_EQ(texts.size(), 5);
    EXPECT_EQ(texts.at(1), QStringLiteral("known"));
    EXPECT_TRUE(texts.at(2).isEmpty());
    EXPECT_EQ(texts.at(4), platform::dateText(QDate(2020, 1, 4), locale) + u' ' +
                               platform::timeText(QTime(10, 0), locale));

    cancel = true;
    int batches = 0;
    readDateTakenCells(paths, {}, cancel, 2, [&](int, const QStringList&) { ++batches; });
    EXPECT_EQ(batches, 0);
}

} // namespace
} // namespace zentavo
