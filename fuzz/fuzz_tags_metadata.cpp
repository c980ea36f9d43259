// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the photo, video and audio metadata reader (Exiv2 and TagLib behind
// it): the first byte picks the file kind the rest is read as, a JPEG, a PNG, an MP4 or a FLAC
// file, with every raw key collected. Bytes that the program's own JPEG reader answers for are
// read by the library too, and both must give the same fields.
#include "tags/image_metadata.h"
#include "tags/media_metadata.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    static const char* const kNames[] = {"photo.jpg", "scan.png", "clip.mp4", "song.flac"};
    const QString name = QString::fromLatin1(kNames[data[0] % 4]);
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const zentavo::TMediaMetadata metadata = zentavo::readMediaMetadataFromBytes(bytes, name, true);
    metadata.key(QStringLiteral("Exif.Photo.DateTimeOriginal"));

    zentavo::TMediaMetadata own;
    if (zentavo::readPlainJpegMetadata(bytes, own)) {
        zentavo::TMediaMetadata library;
        zentavo::readImageMetadataFromBytes(bytes, library, false);
        if (own.Fields != library.Fields || own.DateTakenSerial != library.DateTakenSerial)
            std::abort();
    }
    return 0;
}
