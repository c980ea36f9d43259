// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the ID3v2 reader, as they are and inside WAVE, RF64 and DSF
// containers, and reads every property of what it loaded.
#include "tags/mp3_id3v2_tag.h"

#include <QtEndian>

#include <cstddef>
#include <cstdint>

namespace {

QByteArray le32(quint32 value) {
    const quint32 le = qToLittleEndian(value);
    return QByteArray(reinterpret_cast<const char*>(&le), 4);
}

QByteArray le64(quint64 value) {
    const quint64 le = qToLittleEndian(value);
    return QByteArray(reinterpret_cast<const char*>(&le), 8);
}

void readAll(const QByteArray& bytes) {
    zentavo::TagSource source(bytes);
    zentavo::TktMp3ID3v2Tag tag;
    tag.LoadFromStream(source);
    const QString fields[] = {tag.Title(),   tag.Artist(),    tag.Album(), tag.Year(),
                              tag.Comment(), tag.Track(),     tag.Genre(), tag.Composer(),
                              tag.Encoder(), tag.Copyright(), tag.WebURL()};
    (void)fields;
    (void)tag.IsEmpty();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    readAll(bytes);
    // The first byte picks a container around the rest, so the chunk walks see fuzzed tags.
    if (bytes.isEmpty()) {
        return 0;
    }
    const QByteArray rest = bytes.sliced(1);
    switch (static_cast<quint8>(bytes[0]) % 3) {
    case 0: {
        QByteArray chunks =
            "fmt " + le32(16) + QByteArray(16, '\x01') + "id3 " + le32(quint32(rest.size())) + rest;
        readAll("RIFF" + le32(quint32(chunks.size() + 4)) + "WAVE" + chunks);
        break;
    }
    case 1: {
        QByteArray chunks = "ds64" + le32(28) + le64(0) + le64(4) + le64(0) + le32(0) + "data" +
                            le32(0xFFFFFFFF) + "abcd" + "id3 " + le32(quint32(rest.size())) + rest;
        readAll("RF64" + le32(0xFFFFFFFF) + "WAVE" + chunks);
        break;
    }
    default: {
        const QByteArray head = "DSD " + le64(28) + le64(0) + le64(28);
        readAll(head + rest);
        break;
    }
    }
    return 0;
}
