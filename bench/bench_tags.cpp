// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the tags of many small MP3 files, as a renaming run with tag variables does: one
// reader per file, LoadFromFile, then the eleven properties. The files are written once before
// timing. Set ZENTAVO_TAGS_BENCH_DIR to an empty folder to write them there and keep them, so
// that bench/tags_mutagen.py can read the very same files.
#include "tags/mp3_id3v2_tag.h"
#include "tags/tag_result.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QtEndian>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

using namespace zentavo;

namespace {

// Files written once and read in full on every iteration; the items and rate counters below are
// multiplied by this count.
constexpr int kFileCount = 10000;

// Encodes the value as four bytes of seven bits each, most significant first, with the top bit of
// every byte clear; 200 gives 00 00 01 48 (1 × 128 + 72). Bits above the 28th are dropped.
QByteArray syncsafe(quint32 value) {
    QByteArray bytes(4, '\0');
    for (int i = 3; i >= 0; --i) {
        bytes[i] = static_cast<char>(value & 0x7F);
        value >>= 7;
    }
    return bytes;
}

// Plain four-byte big-endian size, which the 2.3 frames use where the 2.4 frames use syncsafe().
QByteArray be32(quint32 value) {
    const quint32 be = qToBigEndian(value);
    return QByteArray(reinterpret_cast<const char*>(&be), 4);
}

// Starts with the byte order mark FF FE and then writes each UTF-16 code unit low byte first, so
// characters outside the basic plane go out as their two surrogate units.
QByteArray utf16(const QString& text) {
    QByteArray bytes("\xFF\xFE", 2);
    for (const QChar c : text) {
        bytes += char(c.unicode() & 0xFF);
        bytes += char(c.unicode() >> 8);
    }
    return bytes;
}

// Even files: version 2.3 with UTF-16 texts; odd files: version 2.4 with UTF-8 texts. Every
// tenth file carries only a composer, so that the reader falls back to its ID3v1 record.
QByteArray taggedFile(int index) {
    const bool v24 = index % 2 == 1;
    const QString n = QString::number(index);
    // A frame is its four-letter id, the size of the data alone (without this ten-byte header),
    // two zero flag bytes, then the data.
    auto frame = [v24](const char* id, const QByteArray& data) -> QByteArray {
        return QByteArray(id, 4) +
               (v24 ? syncsafe(quint32(data.size())) : be32(quint32(data.size()))) +
               QByteArray(2, '\0') + data;
    };
    // One leading byte gives the text's encoding, different for the two versions, before the UTF-8
    // or UTF-16 bytes.
    auto text = [v24](const QString& value) -> QByteArray {
        return v24 ? QByteArray(1, '\3') + value.toUtf8() : QByteArray(1, '\1') + utf16(value);
    };
    QByteArray frames;
    if (index % 10 == 9) {
        frames += frame("TCOM", text("Composer " + n));
    } else {
        frames += frame("TIT2", text(QString::fromUtf8("Title ☃ ") + n));
        frames += frame("TPE1", text(QString::fromUtf8("Ärtist ") + n));
        frames += frame("TALB", text("Album " + n));
        // The year frame id depends on the version, so that each file uses the id its own version
        // defines.
        frames += frame(v24 ? "TDRC" : "TYER", text("2001"));
        // Index 25 gives "6/20", the same track number the ID3v1 record's track byte gets below.
        frames += frame("TRCK", text(QString::number(index % 20 + 1) + "/20"));
        frames += frame("TCON", text("(17)Rock"));
        // The comment and URL frames are built by hand with an explicit length, since their data
        // holds zero bytes that would end a plain C string: 13 covers the zero, the language code,
        // the zero and "Comment ", 21 the two zeros and the URL.
        frames += frame("COMM", QByteArray("\0eng\0Comment ", 13) + n.toLatin1());
        frames += frame("TENC", text("LAME"));
        frames += frame("WXXX", QByteArray("\0\0http://example.com/", 21) + n.toLatin1());
    }
    const int padding = 128;
    // The header's size is the frames plus the zero padding, and leaves out the ten header bytes
    // themselves.
    QByteArray file = "ID3" + QByteArray(1, v24 ? '\4' : '\3') + QByteArray(2, '\0') +
                      syncsafe(quint32(frames.size() + padding)) + frames +
                      QByteArray(padding, '\0');
    // Four blocks of 417 bytes, each opening with the same four bytes, lie between the tag and the
    // ID3v1 record.
    for (int f = 0; f < 4; ++f) {
        file += QByteArray("\xFF\xFB\x90\x64", 4) + QByteArray(413, '\0');
    }
    // 3 + 30 + 30 + 30 + 4 + 28 + 1 + 1 + 1 = 128 bytes: title, artist, an empty album, year,
    // comment, a zero byte, then track and genre bytes.
    QByteArray v1("TAG");
    v1 += ("V1 title " + n).toLatin1().leftJustified(30, '\0');
    v1 += QByteArray("V1 artist").leftJustified(30, '\0');
    v1 += QByteArray(30, '\0') + "2001" + QByteArray(28, '\0') + '\0' + char(index % 20 + 1) +
          char(17);
    return file + v1;
}

class TagFiles {
public:
    // With ZENTAVO_TAGS_BENCH_DIR unset, m_temp owns a temporary folder that is removed when this
    // object is destroyed; with it set, m_temp stays null and the files remain.
    TagFiles() {
        const QByteArray keep = qgetenv("ZENTAVO_TAGS_BENCH_DIR");
        if (keep.isEmpty()) {
            m_temp = std::make_unique<QTemporaryDir>();
            m_folder = m_temp->path();
        } else {
            m_folder = QString::fromLocal8Bit(keep);
            QDir().mkpath(m_folder);
        }
        m_files.reserve(kFileCount);
        for (int i = 0; i < kFileCount; ++i) {
            const QString path = QDir(m_folder).filePath(
                QStringLiteral("song%1.mp3").arg(i, 5, 10, QLatin1Char('0')));
            QFile file(path);
            // Any file that cannot be written stops the process, since a partial set would change
            // what is timed.
            if (!file.open(QIODevice::WriteOnly) || file.write(taggedFile(i)) < 0) {
                std::abort();
            }
            m_files.append(path);
        }
    }
    const QStringList& files() const { return m_files; }

private:
    std::unique_ptr<QTemporaryDir> m_temp;
    QString m_folder;
    QStringList m_files;
};

// Built on the first call, which comes before the timed loop, so the files are written once for
// every repetition and outside the timing.
const TagFiles& tagFiles() {
    static const TagFiles files;
    return files;
}

void BM_ReadTagsOf10000Files(benchmark::State& state) {
    const QStringList& files = tagFiles().files();
    // Summing the lengths of all fields keeps the reads from being optimized away.
    qint64 checksum = 0;
    for (auto _ : state) {
        for (const QString& path : files) {
            // A new reader for each file, so nothing read from one file carries over to the next.
            TktMp3ID3v2Tag tag;
            if (tag.LoadFromFile(path) != kTagResultOk) {
                state.SkipWithError("a benchmark file has no tag");
                return;
            }
            const QString fields[] = {tag.Artist(),  tag.Title(),     tag.Album(), tag.Track(),
                                      tag.Genre(),   tag.Comment(),   tag.Year(),  tag.Composer(),
                                      tag.Encoder(), tag.Copyright(), tag.WebURL()};
            for (const QString& field : fields) {
                checksum += field.size();
            }
        }
    }
    benchmark::DoNotOptimize(checksum);
    state.SetItemsProcessed(state.iterations() * files.size());
    // kIsRate divides the count by the elapsed time, giving files per second.
    state.counters["files_per_second"] =
        benchmark::Counter(double(state.iterations() * files.size()), benchmark::Counter::kIsRate);
}
// Wall-clock time, since the reads wait on the file system.
BENCHMARK(BM_ReadTagsOf10000Files)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
