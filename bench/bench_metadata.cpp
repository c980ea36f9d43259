// SPDX-License-Identifier: GPL-3.0-or-later
// Photos named by the date they were taken: the metadata reader alone over many JPEGs, and whole
// new names through an expression rule with <IMAGE_DATE_TAKEN>, as a dry run computes them. The
// photos (a JPEG of about 140 KB with a few Exif fields, each with its own date) are written once
// before timing; there are more of them than the shared metadata cache keeps, so every name
// reads its file.
#include "engine/renaming_rules.h"
#include "tags/media_metadata.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <exiv2/exiv2.hpp>

#include <benchmark/benchmark.h>

using namespace zentavo;

namespace {

constexpr int kPhotoCount = 2000;
constexpr int kScanBytes = 140 * 1024;

// A baseline JPEG of 4000 x 3000 whose scan is padding: readers stop at the scan.
QByteArray photoBytes() {
    QByteArray out("\xff\xd8\xff\xc0\x00\x0b\x08\x0b\xb8\x0f\xa0\x01\x01\x11\x00", 15);
    out += QByteArray("\xff\xda\x00\x08\x01\x01\x00\x00\x3f\x00", 10);
    out += QByteArray(kScanBytes, '\x55');
    out += QByteArray("\xff\xd9", 2);
    return out;
}

class Photos {
public:
    Photos() {
        const QString first = m_dir.filePath(QStringLiteral("IMG_00000.jpg"));
        QFile file(first);
        if (!file.open(QIODevice::WriteOnly) || file.write(photoBytes()) < 0)
            return;
        file.close();
        auto image = Exiv2::ImageFactory::open(first.toStdString());
        image->readMetadata();
        image->exifData()["Exif.Image.Make"] = "Canon";
        image->exifData()["Exif.Image.Model"] = "Canon EOS R6";
        image->exifData()["Exif.Photo.ExposureTime"] = "1/250";
        image->exifData()["Exif.Photo.DateTimeOriginal"] = "2024:06:01 14:03:22";
        image->writeMetadata();
        file.open(QIODevice::ReadOnly);
        const QByteArray tagged = file.readAll();
        const qsizetype dateAt = tagged.indexOf("2024:06:01 14:03:22");
        for (int i = 0; i < kPhotoCount; ++i) {
            // Each photo a second later than the one before.
            QByteArray bytes = tagged;
            const QByteArray time = QStringLiteral("%1:%2:%3")
                                        .arg(10 + i / 3600, 2, 10, QLatin1Char('0'))
                                        .arg(i / 60 % 60, 2, 10, QLatin1Char('0'))
                                        .arg(i % 60, 2, 10, QLatin1Char('0'))
                                        .toLatin1();
            bytes.replace(dateAt + 11, 8, time);
            const QString path =
                m_dir.filePath(QStringLiteral("IMG_%1.jpg").arg(i, 5, 10, QLatin1Char('0')));
            QFile out(path);
            if (out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size())
                m_paths.append(path);
        }
    }
    const QStringList& paths() const { return m_paths; }

private:
    QTemporaryDir m_dir;
    QStringList m_paths;
};

const Photos& photos() {
    static const Photos p;
    return p;
}

void BM_ReadDateTaken(benchmark::State& state) {
    const QStringList& paths = photos().paths();
    for (auto _ : state)
        for (const QString& path : paths)
            benchmark::DoNotOptimize(readMediaMetadata(path, false).field(mfDateTaken));
    state.SetItemsProcessed(state.iterations() * paths.size());
}
BENCHMARK(BM_ReadDateTaken)->Unit(benchmark::kMillisecond);

void BM_NamesByDateTaken(benchmark::State& state) {
    const QStringList& paths = photos().paths();
    const TRenamingRules rules(
        {QStringLiteral("EXPRESSION:format_date_time(<IMAGE_DATE_TAKEN>, 'yyyy-mm-dd hh-nn-ss');")},
        {QStringLiteral("TO_LOWER")}, true);
    for (auto _ : state)
        for (int i = 0; i < paths.size(); ++i)
            benchmark::DoNotOptimize(rules.ComputeNewName(i, paths[i]).NewFileName);
    state.SetItemsProcessed(state.iterations() * paths.size());
}
BENCHMARK(BM_NamesByDateTaken)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
