// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/jpeg_exif.h"

#include "tags/byte_view.h"

#include <algorithm>

namespace zentavo {

namespace {

// Entries at most in a directory, as the library reads them: more and it skips the directory.
constexpr quint32 kMaxEntries = 256;
// Entries whose count reaches this the library skips.
constexpr quint32 kMaxCount = 0x10000000;

enum Directory { dMain, dExif, dGps };

enum ValueClass { vcText, vcWhole, vcFraction };

struct TagDef {
    TJpegExifTagInfo info;
    ValueClass value;
};

constexpr TagDef kTags[kJpegExifTagCount] = {
    {{"Exif.Image.Make", dMain, 0x010f}, vcText},
    {{"Exif.Image.Model", dMain, 0x0110}, vcText},
    {{"Exif.Image.Orientation", dMain, 0x0112}, vcWhole},
    {{"Exif.Photo.LensModel", dExif, 0xa434}, vcText},
    {{"Exif.Photo.ISOSpeedRatings", dExif, 0x8827}, vcWhole},
    {{"Exif.Photo.ExposureTime", dExif, 0x829a}, vcFraction},
    {{"Exif.Photo.FNumber", dExif, 0x829d}, vcFraction},
    {{"Exif.Photo.FocalLength", dExif, 0x920a}, vcFraction},
    {{"Exif.Photo.PixelXDimension", dExif, 0xa002}, vcWhole},
    {{"Exif.Photo.PixelYDimension", dExif, 0xa003}, vcWhole},
    {{"Exif.Photo.DateTimeOriginal", dExif, 0x9003}, vcText},
    {{"Exif.Photo.SubSecTimeOriginal", dExif, 0x9291}, vcText},
    {{"Exif.Photo.OffsetTimeOriginal", dExif, 0x9011}, vcText},
    {{"Exif.Photo.DateTimeDigitized", dExif, 0x9004}, vcText},
    {{"Exif.Photo.SubSecTimeDigitized", dExif, 0x9292}, vcText},
    {{"Exif.Photo.OffsetTimeDigitized", dExif, 0x9012}, vcText},
    {{"Exif.GPSInfo.GPSLatitude", dGps, 0x0002}, vcFraction},
    {{"Exif.GPSInfo.GPSLatitudeRef", dGps, 0x0001}, vcText},
    {{"Exif.GPSInfo.GPSLongitude", dGps, 0x0004}, vcFraction},
    {{"Exif.GPSInfo.GPSLongitudeRef", dGps, 0x0003}, vcText},
};

// Pointers to other directories. The main directory's pointers to sub-images and maker notes,
// and a maker note beside GPS data, make the library read directories the reader does not
// follow, which could take the place of the GPS directory.
constexpr quint16 kExifPointer = 0x8769;
constexpr quint16 kGpsPointer = 0x8825;
constexpr quint16 kInteropPointer = 0xa005;
constexpr quint16 kMakerNote = 0x927c;
constexpr quint16 kSubImages = 0x014a;
constexpr quint16 kDngPrivateData = 0xc634;

// TIFF types: their sizes, 0 for types the reader does not take.
int typeSize(quint16 type) {
    switch (type) {
    case 2: // ASCII
        return 1;
    case 3: // SHORT
        return 2;
    case 4:  // LONG
    case 9:  // SLONG
    case 13: // IFD
        return 4;
    case 5:  // RATIONAL
    case 10: // SRATIONAL
        return 8;
    default:
        return 0;
    }
}

bool typeFits(ValueClass value, quint16 type) {
    switch (value) {
    case vcText:
        return type == 2;
    case vcWhole:
        return type == 3 || type == 4;
    case vcFraction:
        return type == 5 || type == 10;
    }
    return false;
}

class TiffReader {
public:
    TiffReader(ByteView tiff, TJpegExif& out) : m_tiff(tiff), m_out(out) {}

    // False when the block is read in a way the library might not share.
    bool read() {
        // The library fails on a block without a valid header, and then gives nothing at all.
        if (m_tiff.matchesAt(0, "II"))
            m_little = true;
        else if (!m_tiff.matchesAt(0, "MM"))
            return false;
        if (m_tiff.size() < 8 || u16(2) != 42 || u32(4) >= quint32(m_tiff.size()))
            return false;
        const quint32 main = u32(4);
        std::optional<quint32> exif, gps, interop;
        bool makerNote = false;
        if (!readDirectory(main, dMain, [&](quint16 tag, qsizetype entry) {
                if (tag == kSubImages || tag == kDngPrivateData)
                    return false;
                if (tag == kExifPointer || tag == kGpsPointer) {
                    std::optional<quint32>& pointer = tag == kExifPointer ? exif : gps;
                    const std::optional<quint32> at = pointerAt(entry);
                    if (pointer || !at)
                        return false;
                    pointer = at;
                }
                return true;
            }))
            return false;
        if (exif && (*exif == main || (gps && *gps == *exif)))
            return false;
        if (exif && !readDirectory(*exif, dExif, [&](quint16 tag, qsizetype entry) {
                if (tag == kMakerNote)
                    makerNote = true;
                if (tag == kInteropPointer) {
                    if (interop)
                        return false;
                    interop = pointerAt(entry);
                    return interop.has_value();
                }
                return true;
            }))
            return false;
        if (gps && (*gps == main || makerNote || (interop && *interop == *gps)))
            return false;
        return !gps || readDirectory(*gps, dGps, [](quint16, qsizetype) { return true; });
    }

private:
    quint16 u16(qsizetype at) const { return m_little ? m_tiff.u16le(at) : m_tiff.u16be(at); }
    quint32 u32(qsizetype at) const { return m_little ? m_tiff.u32le(at) : m_tiff.u32be(at); }

    // The directory a pointer entry names: one offset of type LONG or IFD inside the block.
    std::optional<quint32> pointerAt(qsizetype entry) const {
        const quint16 type = u16(entry + 2);
        if ((type != 4 && type != 13) || u32(entry + 4) != 1 || u32(entry + 8) >= m_tiff.size())
            return std::nullopt;
        return u32(entry + 8);
    }

    // Reads the tags of one directory whose entries all lie inside the block; other tags go to
    // other(tag, entry offset), which may refuse them.
    template <typename Other> bool readDirectory(quint32 start, int directory, Other other) {
        const qsizetype first = qsizetype(start) + 2;
        const quint32 count = u16(start);
        if (first > m_tiff.size() || count > kMaxEntries ||
            first + qsizetype(count) * 12 > m_tiff.size())
            return false;
        std::array<bool, kJpegExifTagCount> seen{};
        for (quint32 i = 0; i < count; ++i) {
            const qsizetype entry = first + qsizetype(i) * 12;
            const quint16 number = u16(entry);
            const auto def = std::find_if(std::begin(kTags), std::end(kTags), [&](const TagDef& d) {
                return d.info.directory == directory && d.info.number == number;
            });
            if (def == std::end(kTags)) {
                if (!other(number, entry))
                    return false;
                continue;
            }
            const auto tag = size_t(def - std::begin(kTags));
            if (seen[tag] || !readValue(entry, *def, tag))
                return false;
            seen[tag] = true;
        }
        return true;
    }

    bool readValue(qsizetype entry, const TagDef& def, size_t tag) {
        const quint16 type = u16(entry + 2);
        const quint32 count = u32(entry + 4);
        if (!typeFits(def.value, type) || count == 0 || count >= kMaxCount)
            return false;
        const qint64 size = qint64(typeSize(type)) * count;
        qsizetype at = entry + 8;
        if (size > 4) {
            const qint64 offset = qint32(u32(entry + 8));
            if (offset <= 0 || offset >= m_tiff.size() || size > m_tiff.size() - offset)
                return false;
            at = qsizetype(offset);
        }
        const ByteView data = m_tiff.slice(at, qsizetype(size));
        switch (def.value) {
        case vcText: {
            const qsizetype zero = data.indexOf('\0');
            m_out.Texts[tag] = QString::fromUtf8(data.bytes().first(zero < 0 ? data.size() : zero));
            break;
        }
        case vcWhole: {
            QString text;
            for (quint32 i = 0; i < count; ++i) {
                if (i > 0)
                    text += QLatin1Char(' ');
                text += QString::number(type == 3 ? quint32(u16(at + 2 * i)) : u32(at + 4 * i));
            }
            m_out.Texts[tag] = text;
            break;
        }
        case vcFraction: {
            std::vector<std::pair<double, double>>& parts = m_out.Fractions[tag];
            for (quint32 i = 0; i < count; ++i)
                parts.emplace_back(double(qint32(u32(at + 8 * i))),
                                   double(qint32(u32(at + 8 * i + 4))));
            break;
        }
        }
        return true;
    }

    ByteView m_tiff;
    TJpegExif& m_out;
    bool m_little = false;
};

// Frame headers, as the library takes them (0xc8 and 0xcc, which it may take for frame headers
// too, are left to it).
bool isFrameHeader(quint8 marker) {
    return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

// Markers followed by a segment size that every version of the library reads as one: frame
// headers, tables, restart intervals, application segments and comments. The library reads
// others with or without a size depending on its version.
bool hasSegmentSize(quint8 marker) {
    return isFrameHeader(marker) || marker == 0xc4 || marker == 0xdb || marker == 0xdd ||
           (marker >= 0xe0 && marker <= 0xef) || marker == 0xfe;
}

constexpr quint8 kApp1 = 0xe1;
constexpr quint8 kApp2 = 0xe2;
constexpr quint8 kApp13 = 0xed;
constexpr quint8 kComment = 0xfe;
constexpr quint8 kStartOfScan = 0xda;
// The library compares the signatures of these segments within the first bytes it reads of
// them, which may reach into the next segment; shorter segments are left to it.
constexpr qsizetype kSignatureBytes = 36;

} // namespace

const TJpegExifTagInfo& jpegExifTagInfo(TJpegExifTag tag) {
    return kTags[tag].info;
}

TJpegExifRead readJpegExif(QByteArrayView bytes, bool atEnd) {
    const ByteView view(bytes);
    TJpegExifRead result;
    if (view.u16be(0) != 0xffd8)
        return result;
    auto needMore = [&](qsizetype end) {
        if (atEnd)
            return TJpegExifRead{};
        TJpegExifRead more;
        more.Status = TJpegExifRead::NeedMore;
        more.Needed = end;
        return more;
    };
    bool exifRead = false, iccRead = false, commentRead = false;
    qsizetype at = 2;
    for (;;) {
        // Bytes before a marker are skipped, as are the fill bytes of 0xff before its code.
        while (at < view.size() && view.byteAt(at) != 0xff)
            ++at;
        while (at < view.size() && view.byteAt(at) == 0xff)
            ++at;
        if (at >= view.size())
            return needMore(at + 4096);
        const quint8 marker = view.byteAt(at++);
        if (marker == kStartOfScan) {
            result.Status = TJpegExifRead::Read;
            return result;
        }
        if (!hasSegmentSize(marker))
            return {};
        const qsizetype size = view.u16be(at);
        if (at + std::max<qsizetype>(size, 2) > view.size())
            return needMore(at + std::max<qsizetype>(size, 2) + 4096);
        if (size < 2)
            return {};
        const ByteView segment = view.slice(at, size);
        if (marker == kApp1 || marker == kApp2 || marker == kApp13) {
            if (size < kSignatureBytes)
                return {};
            if (marker == kApp1 && !exifRead &&
                segment.matchesAt(2, QByteArrayView("Exif\0\0", 6))) {
                exifRead = true;
                if (!TiffReader(segment.slice(8), result.Exif).read())
                    return {};
            } else if (marker == kApp1 &&
                       segment.matchesAt(2, QByteArrayView("http://ns.adobe.com/xap/1.0/\0", 29))) {
                return {};
            } else if (marker == kApp13 &&
                       segment.matchesAt(2, QByteArrayView("Photoshop 3.0\0", 14))) {
                return {};
            } else if (marker == kApp2 && segment.matchesAt(2, "ICC_PROFILE")) {
                // One profile in one chunk that fills it: the library fails on a profile whose
                // size is not the chunk's, and versions of it differ on where a padded chunk ends.
                const quint32 profile = segment.u32be(16);
                if (iccRead || segment.byteAt(14) != 1 || segment.byteAt(15) != 1 || profile < 8 ||
                    profile != quint32(size - 16))
                    return {};
                iccRead = true;
            }
        } else if (marker == kComment) {
            if (commentRead)
                return {};
            commentRead = true;
        } else if (isFrameHeader(marker) && result.Exif.Height == 0) {
            if (size < 8)
                return {};
            result.Exif.Height = segment.u16be(3);
            result.Exif.Width = segment.u16be(5);
        }
        at += size;
    }
}

} // namespace zentavo
