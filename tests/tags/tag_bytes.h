// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

// Byte builders for small tag fixtures: each returns the exact bytes of one structure, so a
// test shows the layout it feeds the readers.
namespace tagbytes {

QByteArray be16(quint16 value);
QByteArray be24(quint32 value);
QByteArray be32(quint32 value);
QByteArray le16(quint16 value);
QByteArray le32(quint32 value);
QByteArray le64(quint64 value);
QByteArray syncsafe(quint32 value);

QByteArray utf16le(const QString& text);
QByteArray utf16be(const QString& text);

// An ID3v2 header of the major version with the flags and the body size.
QByteArray id3v2Header(int major, quint8 flags, quint32 bodySize);
// Frames in the layouts of versions 2.2, 2.3 and 2.4.
QByteArray frame22(const char* id, const QByteArray& data);
QByteArray frame23(const char* id, const QByteArray& data, quint16 flags = 0);
QByteArray frame24(const char* id, const QByteArray& data, quint16 flags = 0);
// A whole tag: header, body (frames) and zero padding, its size declared accordingly.
QByteArray id3v2Tag(int major, const QByteArray& body, quint8 flags = 0, int padding = 0);
// Text frame data: the encoding byte followed by the bytes.
QByteArray textData(quint8 encoding, const QByteArray& bytes);
// Latin-1 text frame data (encoding 0).
QByteArray latin1Text(const char* text);

// The first four bytes of an MPEG-1 layer III frame at 128 kbit/s and 44.1 kHz, followed by
// silence up to the frame length.
QByteArray mpegFrame();

struct Id3v1Fields {
    QByteArray title, artist, album, year, comment;
    int track = -1; // -1: revision 1.0 (the comment may use all 30 bytes)
    quint8 genre = 255;
};
// A 128-byte ID3v1 record.
QByteArray id3v1(const Id3v1Fields& fields);

// An APE tag (items and footer, version 2000) of the key-value items.
QByteArray apeTag(const QList<std::pair<QByteArray, QByteArray>>& items, int version = 2000);

// A RIFF chunk with its pad byte when the data size is odd.
QByteArray riffChunk(const char* id, const QByteArray& data);
// The PCM format chunk data of a 44.1 kHz stereo 16-bit stream.
QByteArray pcmFormat();
// A WAVE file ("RIFF" or "RF64") of the chunks.
QByteArray riffFile(const char* kind, const QByteArray& chunks);

} // namespace tagbytes
