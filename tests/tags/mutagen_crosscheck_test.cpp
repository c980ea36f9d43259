// SPDX-License-Identifier: GPL-3.0-or-later
// The readers against files written by an independent writer (python3-mutagen): the fields
// written must come back unchanged. Skipped where the system Python lacks mutagen.
#include "tags/mp3_id3v1_tag.h"
#include "tags/mp3_id3v2_tag.h"
#include "tags/tag_result.h"

#include "common/temp_dir.h"

#include <QProcess>

#include <gtest/gtest.h>

using namespace zentavo;

namespace {

// The system interpreter, where Debian's python3-mutagen lives (a python3 first on PATH may
// be another installation without it).
const QString kPython = QStringLiteral("/usr/bin/python3");

// Writes a small MPEG file with an ID3v2 tag of the eleven fields: argv = path, major version,
// encoding, then title, artist, album, year, comment, track, genre, composer, encoder,
// copyright, URL.
const char* const kWriteId3v2 = R"py(
import sys
from mutagen.id3 import ID3, TIT2, TPE1, TALB, TYER, TDRC, COMM, TRCK, TCON, TCOM, TENC, TCOP, WXXX
path, version, enc = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
v = sys.argv[4:]
with open(path, 'wb') as f:
    f.write(b'\xff\xfb\x90\x64' + b'\x00' * 413)
t = ID3()
year = TYER if version == 3 else TDRC
for frame, text in ((TIT2, v[0]), (TPE1, v[1]), (TALB, v[2]), (year, v[3]), (TRCK, v[5]),
                    (TCON, v[6]), (TCOM, v[7]), (TENC, v[8]), (TCOP, v[9])):
    t.add(frame(encoding=enc, text=text))
t.add(COMM(encoding=enc, lang='eng', desc='note', text=v[4]))
t.add(WXXX(encoding=enc, desc='home', url=v[10]))
t.save(path, v2_version=version, v1=int(sys.argv[15]) if len(sys.argv) > 15 else 0)
)py";

// Writes an MPEG file with only an ID3v1 tag, made by mutagen's ID3v1 writer: argv = path, title,
// artist, album, year, comment, track, genre name.
const char* const kWriteId3v1 = R"py(
import sys
from mutagen.id3 import TIT2, TPE1, TALB, TDRC, COMM, TRCK, TCON
from mutagen.id3._id3v1 import MakeID3v1
path, v = sys.argv[1], sys.argv[2:]
frames = {name: frame(encoding=0, text=text) for name, frame, text in (
    ('TIT2', TIT2, v[0]), ('TPE1', TPE1, v[1]), ('TALB', TALB, v[2]), ('TDRC', TDRC, v[3]),
    ('TRCK', TRCK, v[5]), ('TCON', TCON, v[6]))}
frames['COMM'] = COMM(encoding=0, lang='eng', desc='', text=v[4])
with open(path, 'wb') as f:
    f.write(b'\xff\xfb\x90\x64' + b'\x00' * 413 + MakeID3v1(frames))
)py";

// Writes a PCM WAVE file and tags it: argv = path, title, artist.
const char* const kWriteWave = R"py(
import struct, sys
from mutagen.id3 import TIT2, TPE1
from mutagen.wave import WAVE
path, title, artist = sys.argv[1:4]
fmt = struct.pack('<HHIIHH', 1, 2, 44100, 176400, 4, 16)
data = b'\x00' * 400
body = b'WAVE' + b'fmt ' + struct.pack('<I', len(fmt)) + fmt + b'data' + struct.pack('<I', len(data)) + data
with open(path, 'wb') as f:
    f.write(b'RIFF' + struct.pack('<I', len(body)) + body)
w = WAVE(path)
w.add_tags()
w.tags.add(TIT2(encoding=3, text=title))
w.tags.add(TPE1(encoding=1, text=artist))
w.save()
)py";

bool mutagenAvailable() {
    static const bool available = [] {
        QProcess python;
        python.start(kPython, {"-c", "import mutagen"});
        return python.waitForFinished(30000) && python.exitStatus() == QProcess::NormalExit &&
               python.exitCode() == 0;
    }();
    return available;
}

// Runs a writer script; returns its error output, empty on success.
QString runWriter(const char* script, const QStringList& args) {
    QProcess python;
    python.start(kPython, QStringList{"-c", QString::fromUtf8(script)} + args);
    if (!python.waitForFinished(60000)) {
        return QStringLiteral("python did not finish");
    }
    if (python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0) {
        return QString::fromUtf8(python.readAllStandardError()) + " (exit failure)";
    }
    return QString();
}

struct Fields {
    QString title, artist, album, year, comment, track, genre, composer, encoder, copyright, url;
    QStringList list() const {
        return {title, artist,   album,   year,      comment, track,
                genre, composer, encoder, copyright, url};
    }
};

} // namespace

class MutagenCrossCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!mutagenAvailable()) {
            GTEST_SKIP() << "/usr/bin/python3 cannot import mutagen";
        }
    }
    TestDir dir;
};

TEST_F(MutagenCrossCheckTest, Id3v2FieldsInEveryVersionAndEncoding) {
    const Fields latin1{QString::fromUtf8("Café"),
                        "Artist",
                        "Album",
                        "1999",
                        "A comment",
                        "3/12",
                        "Jazz",
                        "Composer",
                        "Encoder",
                        "(C) Label",
                        "http://example.com/x"};
    const Fields unicode{QString::fromUtf8("Snow ☃ Ünïcode"),
                         QString::fromUtf8("Чайковский"),
                         QString::fromUtf8("アルバム"),
                         "2004",
                         QString::fromUtf8("Comment ✓"),
                         "7",
                         "Rock",
                         QString::fromUtf8("Dvořák"),
                         "LAME",
                         QString::fromUtf8("© 2004"),
                         "http://example.org/"};
    const struct {
        int version;
        int encoding;
        Fields fields;
    } cases[] = {{3, 0, latin1},  {3, 1, unicode}, {3, 3, unicode}, {4, 0, latin1},
                 {4, 1, unicode}, {4, 2, unicode}, {4, 3, unicode}};
    for (const auto& c : cases) {
        const QString name = QStringLiteral("v%1-enc%2.mp3").arg(c.version).arg(c.encoding);
        const QString path = dir.file(name);
        const QString error = runWriter(kWriteId3v2, QStringList{path, QString::number(c.version),
                                                                 QString::number(c.encoding)} +
                                                         c.fields.list());
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        TktMp3ID3v2Tag tag;
        ASSERT_EQ(tag.LoadFromFile(path), kTagResultOk) << name.toStdString();
        EXPECT_EQ(tag.MajorVersion(), c.version);
        EXPECT_EQ(tag.MusicFileType(), mftMPEG) << name.toStdString();
        EXPECT_EQ(tag.Title(), c.fields.title) << name.toStdString();
        EXPECT_EQ(tag.Artist(), c.fields.artist) << name.toStdString();
        EXPECT_EQ(tag.Album(), c.fields.album) << name.toStdString();
        // Version 2.4 keeps the year in TDRC only, which the reader does not consult.
        EXPECT_EQ(tag.Year(), c.version == 3 ? c.fields.year : QString()) << name.toStdString();
        EXPECT_EQ(tag.Comment(), c.fields.comment) << name.toStdString();
        EXPECT_EQ(tag.Track(), c.fields.track) << name.toStdString();
        EXPECT_EQ(tag.Genre(), c.fields.genre) << name.toStdString();
        EXPECT_EQ(tag.Composer(), c.fields.composer) << name.toStdString();
        EXPECT_EQ(tag.Encoder(), c.fields.encoder) << name.toStdString();
        EXPECT_EQ(tag.Copyright(), c.fields.copyright) << name.toStdString();
        EXPECT_EQ(tag.WebURL(), c.fields.url) << name.toStdString();
    }
}

TEST_F(MutagenCrossCheckTest, Id3v1Fields) {
    const QString path = dir.file("v1.mp3");
    const QString error = runWriter(kWriteId3v1, {path, QString::fromUtf8("Títle"), "Artist",
                                                  "Album", "1987", "Note", "7", "Rock"});
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    TktMp3ID3v1Tag v1;
    ASSERT_EQ(v1.LoadFromFile(path), kTagResultOk);
    EXPECT_EQ(v1.Title, QString::fromUtf8("Títle"));
    EXPECT_EQ(v1.Artist, "Artist");
    EXPECT_EQ(v1.Album, "Album");
    EXPECT_EQ(v1.Year, "1987");
    EXPECT_EQ(v1.Comment, "Note");
    EXPECT_TRUE(v1.Revision1);
    EXPECT_EQ(v1.TrackAsString, "7");
    EXPECT_EQ(v1.Genre, "Rock");
    // Without an ID3v2 tag the main reader reports no tag.
    TktMp3ID3v2Tag tag;
    EXPECT_EQ(tag.LoadFromFile(path), kTagResultNoTag);
}

TEST_F(MutagenCrossCheckTest, Id3v2TagWithoutMainFieldsFallsBackToMutagensId3v1) {
    const QString path = dir.file("fallback.mp3");
    // Only composer and encoder reach the ID3v2 tag; the ID3v1 record mutagen derives from
    // the same fields is then empty but present.
    const QStringList args{path, "3", "0",    "",    "", "",          "1990", "",
                           "",   "",  "Comp", "Enc", "", "http://u/", "2"};
    const QString error = runWriter(kWriteId3v2, args);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    TktMp3ID3v2Tag tag;
    ASSERT_EQ(tag.LoadFromFile(path), kTagResultOk);
    ASSERT_NE(tag.ID3v1Tag(), nullptr);
    EXPECT_EQ(tag.Year(), "1990");
    EXPECT_EQ(tag.Composer(), "Comp");
    EXPECT_EQ(tag.WebURL(), "http://u/");
}

TEST_F(MutagenCrossCheckTest, WaveFileTaggedByMutagen) {
    const QString path = dir.file("tagged.wav");
    const QString title = QString::fromUtf8("Wave ☃");
    const QString error = runWriter(kWriteWave, {path, title, QString::fromUtf8("Ärtist")});
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    TktMp3ID3v2Tag tag;
    ASSERT_EQ(tag.LoadFromFile(path), kTagResultOk);
    EXPECT_EQ(tag.MusicFileType(), mftWAVE);
    EXPECT_EQ(tag.Title(), title);
    EXPECT_EQ(tag.Artist(), QString::fromUtf8("Ärtist"));
    EXPECT_EQ(tag.WaveFormat().SampleRate, 44100u);
}
