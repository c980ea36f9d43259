// SPDX-License-Identifier: GPL-3.0-or-later
#include "tag_bytes.h"

#include <QtEndian>

namespace tagbytes {

namespace {

// Copies the value's bytes as they lie in memory; every caller converts to big or little endian
// first, so the result does not depend on the host's byte order.
template <typename T> QByteArray bytesOf(T value) {
    return QByteArray(reinterpret_cast<const char*>(&value), sizeof(T));
}

} // namespace

QByteArray be16(quint16 value) {
    return bytesOf(qToBigEndian(value));
}
QByteArray be24(quint32 value) {
    // Keeps the low three of the four big-endian bytes: 0x012345 gives 00 01 23 45, then 01 23 45;
    // a value above 0xFFFFFF loses its top byte.
    return be32(value).sliced(1);
}
QByteArray be32(quint32 value) {
    return bytesOf(qToBigEndian(value));
}
QByteArray le16(quint16 value) {
    return bytesOf(qToLittleEndian(value));
}
QByteArray le32(quint32 value) {
    return bytesOf(qToLittleEndian(value));
}
QByteArray le64(quint64 value) {
    return bytesOf(qToLittleEndian(value));
}

// Seven bits per byte with the high bit clear, least significant group last: 200 (0xC8) puts 0x48
// in the last byte and leaves 1 for the one before, giving 00 00 01 48. Bits above the 28th are
// dropped.
QByteArray syncsafe(quint32 value) {
    QByteArray bytes(4, '\0');
    for (int i = 3; i >= 0; --i) {
        bytes[i] = static_cast<char>(value & 0x7F);
        value >>= 7;
    }
    return bytes;
}

// Writes each UTF-16 code unit in turn, so a character outside the basic plane comes out as its
// surrogate pair; no byte order mark is written.
QByteArray utf16le(const QString& text) {
    QByteArray bytes;
    for (const QChar c : text) {
        bytes += le16(c.unicode());
    }
    return bytes;
}

QByteArray utf16be(const QString& text) {
    QByteArray bytes;
    for (const QChar c : text) {
        bytes += be16(c.unicode());
    }
    return bytes;
}

QByteArray id3v2Header(int major, quint8 flags, quint32 bodySize) {
    QByteArray header("ID3");
    header += char(major);
    header += '\0';
    header += char(flags);
    // After "ID3", the major version, a zero revision byte and the flags come the four size bytes,
    // ten bytes in all.
    header += syncsafe(bodySize);
    return header;
}

QByteArray frame22(const char* id, const QByteArray& data) {
    return QByteArray(id, 3) + be24(quint32(data.size())) + data;
}

QByteArray frame23(const char* id, const QByteArray& data, quint16 flags) {
    return QByteArray(id, 4) + be32(quint32(data.size())) + be16(flags) + data;
}

QByteArray frame24(const char* id, const QByteArray& data, quint16 flags) {
    return QByteArray(id, 4) + syncsafe(quint32(data.size())) + be16(flags) + data;
}

QByteArray id3v2Tag(int major, const QByteArray& body, quint8 flags, int padding) {
    // The declared size covers the body and the padding, not the ten-byte header.
    return id3v2Header(major, flags, quint32(body.size() + padding)) + body +
           QByteArray(padding, '\0');
}

QByteArray textData(quint8 encoding, const QByteArray& bytes) {
    return QByteArray(1, char(encoding)) + bytes;
}

QByteArray latin1Text(const char* text) {
    return textData(0, QByteArray(text));
}

QByteArray mpegFrame() {
    QByteArray frame("\xFF\xFB\x90\x64", 4);
    // The 417 bytes include the four header bytes.
    frame += QByteArray(417 - 4, '\0');
    return frame;
}

QByteArray id3v1(const Id3v1Fields& fields) {
    // Cuts the text to the field length or pads it with zero bytes: "abc" in the 4-byte year field
    // becomes abc and one zero byte.
    auto field = [](const QByteArray& text, int length) {
        QByteArray bytes = text.left(length);
        bytes.resize(length, '\0');
        return bytes;
    };
    QByteArray record("TAG");
    record += field(fields.title, 30);
    record += field(fields.artist, 30);
    record += field(fields.album, 30);
    record += field(fields.year, 4);
    // With a track, the comment gives up two bytes, a zero and the track number; either way the
    // record is 3 + 30 + 30 + 30 + 4 + 30 + 1 = 128 bytes.
    if (fields.track >= 0) {
        record += field(fields.comment, 28);
        record += '\0';
        record += char(fields.track);
    } else {
        record += field(fields.comment, 30);
    }
    record += char(fields.genre);
    return record;
}

QByteArray apeTag(const QList<std::pair<QByteArray, QByteArray>>& items, int version) {
    QByteArray body;
    for (const auto& [key, value] : items) {
        // Each item has its value size and zero flags as little-endian 32-bit numbers, then the
        // key, a terminating zero and the value.
        body += le32(quint32(value.size())) + le32(0) + key + '\0' + value;
    }
    QByteArray footer("APETAGEX");
    footer += le32(quint32(version));
    // The size counts the items and the 32-byte footer (8 + 4 + 4 + 4 + 4 + 8).
    footer += le32(quint32(body.size() + 32));
    footer += le32(quint32(items.size()));
    footer += le32(0);
    footer += QByteArray(8, '\0');
    return body + footer;
}

QByteArray riffChunk(const char* id, const QByteArray& data) {
    QByteArray chunk = QByteArray(id, 4) + le32(quint32(data.size())) + data;
    // The pad byte keeps the next chunk at an even offset and is not counted in the declared size.
    if (data.size() % 2 != 0) {
        chunk += '\0';
    }
    return chunk;
}

QByteArray pcmFormat() {
    // Format 1, 2 channels, 44100 Hz, 176400 bytes per second (44100 × 2 channels × 2 bytes), 4
    // bytes per block and 16 bits per sample.
    return le16(1) + le16(2) + le32(44100) + le32(176400) + le16(4) + le16(16);
}

QByteArray riffFile(const char* kind, const QByteArray& chunks) {
    // The size counts everything after the size field: "WAVE" and the chunks.
    return QByteArray(kind, 4) + le32(quint32(chunks.size() + 4)) + "WAVE" + chunks;
}

} // namespace tagbytes
