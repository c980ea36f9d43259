// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/image_metadata.h"

#include "tags/metadata_values.h"

#include <exiv2/exiv2.hpp>

#include <algorithm>
#include <map>
#include <mutex>
#include <string_view>
#include <unordered_map>

namespace zentavo {

namespace {

// Values longer than this (thumbnails, maker notes, binary blocks) are cut in the list of keys.
constexpr int kMaxKeyValueLength = 1024;
// Keys kept at most per file.
constexpr size_t kMaxKeys = 4096;

std::mutex& xmpMutex() {
    static std::mutex mutex;
    return mutex;
}

// The XMP toolkit keeps global state that needs a lock when several threads read images.
void xmpLock(void* data, bool lock) {
    auto* mutex = static_cast<std::mutex*>(data);
    if (lock)
        mutex->lock();
    else
        mutex->unlock();
}

// The library writes warnings about damaged files to stderr, and its XMP parser needs to be set
// up once before threads use it.
void setUpLibrary() {
    static const bool ready = [] {
        Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
        Exiv2::XmpParser::initialize(xmpLock, &xmpMutex());
#ifdef EXV_ENABLE_BMFF
        Exiv2::enableBMFF(true);
#endif
        return true;
    }();
    (void)ready;
}

quint32 exifCode(int ifd, quint16 tag) {
    return (quint32(ifd) << 16) | tag;
}

// The Exif keys the reader uses, each with its directory and tag as this version of the library
// numbers them (a key it does not know is left out).
const std::map<std::string_view, quint32>& knownExifKeys() {
    static const std::map<std::string_view, quint32> keys = [] {
        std::map<std::string_view, quint32> out;
        for (const char* key : {"Exif.Image.Make",
                                "Exif.Image.Model",
                                "Exif.Image.Orientation",
                                "Exif.Photo.LensModel",
                                "Exif.Photo.ISOSpeedRatings",
                                "Exif.Photo.ExposureTime",
                                "Exif.Photo.FNumber",
                                "Exif.Photo.FocalLength",
                                "Exif.Photo.PixelXDimension",
                                "Exif.Photo.PixelYDimension",
                                "Exif.Photo.DateTimeOriginal",
                                "Exif.Photo.SubSecTimeOriginal",
                                "Exif.Photo.OffsetTimeOriginal",
                                "Exif.Photo.DateTimeDigitized",
                                "Exif.Photo.SubSecTimeDigitized",
                                "Exif.Photo.OffsetTimeDigitized",
                                "Exif.GPSInfo.GPSLatitude",
                                "Exif.GPSInfo.GPSLatitudeRef",
                                "Exif.GPSInfo.GPSLongitude",
                                "Exif.GPSInfo.GPSLongitudeRef"}) {
            try {
                const Exiv2::ExifKey parsed(key);
                out.emplace(key, exifCode(parsed.ifdId(), parsed.tag()));
            } catch (...) {
            }
        }
        return out;
    }();
    return keys;
}

QString fromLibraryText(const std::string& text) {
    QString out = QString::fromUtf8(text.data(), qsizetype(text.size()));
    const qsizetype nul = out.indexOf(QChar(0));
    if (nul >= 0)
        out.truncate(nul);
    return out.trimmed();
}

class Reader {
public:
    Reader(Exiv2::Image& image, TMediaMetadata& out) : m_image(image), m_out(out) {}

    void read(bool allKeys) {
        m_image.readMetadata();
        readDate();
        set(mfCameraMake, exifText("Exif.Image.Make"));
        set(mfCameraModel, exifText("Exif.Image.Model"));
        set(mfLens, firstOf({exifText("Exif.Photo.LensModel"), xmpText("Xmp.exifEX.LensModel"),
                             xmpText("Xmp.aux.Lens")}));
        readSize();
        set(mfIso, exifText("Exif.Photo.ISOSpeedRatings").section(QLatin1Char(' '), 0, 0));
        if (const auto r = exifRational("Exif.Photo.ExposureTime", 0))
            set(mfExposure, exposureText(r->first, r->second));
        if (const auto r = exifRational("Exif.Photo.FNumber", 0))
            set(mfFNumber, r->second > 0 ? decimalText(r->first / r->second, 2) : QString());
        if (const auto r = exifRational("Exif.Photo.FocalLength", 0))
            set(mfFocalLength, r->second > 0 ? decimalText(r->first / r->second, 2) : QString());
        set(mfGpsLatitude, gps("Exif.GPSInfo.GPSLatitude", "Exif.GPSInfo.GPSLatitudeRef"));
        set(mfGpsLongitude, gps("Exif.GPSInfo.GPSLongitude", "Exif.GPSInfo.GPSLongitudeRef"));
        if (allKeys)
            readKeys();
    }

private:
    void set(TMediaField field, const QString& value) {
        if (!value.isEmpty() && m_out.Fields[size_t(field)].isEmpty())
            m_out.Fields[size_t(field)] = value;
    }

    static QString firstOf(std::initializer_list<QString> values) {
        for (const QString& v : values)
            if (!v.isEmpty())
                return v;
        return {};
    }

    // The datum of a key, found through an index of the file's Exif data by directory and tag
    // built in one pass: looking keys up by name would build every datum's key text again for
    // each of them.
    const Exiv2::Exifdatum* findExif(const char* key) {
        if (!m_indexed) {
            for (const Exiv2::Exifdatum& datum : m_image.exifData())
                m_index.try_emplace(exifCode(datum.ifdId(), datum.tag()), &datum);
            m_indexed = true;
        }
        const auto code = knownExifKeys().find(key);
        if (code == knownExifKeys().end())
            return nullptr;
        const auto it = m_index.find(code->second);
        return it == m_index.end() ? nullptr : it->second;
    }

    QString exifText(const char* key) {
        const Exiv2::Exifdatum* datum = findExif(key);
        return datum ? fromLibraryText(datum->toString()) : QString();
    }

    QString xmpText(const char* key) const {
        const Exiv2::XmpData& xmp = m_image.xmpData();
        try {
            const auto it = xmp.findKey(Exiv2::XmpKey(key));
            return it == xmp.end() ? QString() : fromLibraryText(it->toString());
        } catch (const Exiv2::AnyError&) {
            return {};
        }
    }

    std::optional<std::pair<double, double>> exifRational(const char* key, long n) {
        const Exiv2::Exifdatum* datum = findExif(key);
        if (!datum || datum->count() <= n)
            return std::nullopt;
        const Exiv2::Rational r = datum->toRational(n);
        return std::pair<double, double>(r.first, r.second);
    }

    void readDate() {
        const struct {
            const char* date;
            const char* subSeconds;
            const char* zone;
        } exifDates[] = {
            {"Exif.Photo.DateTimeOriginal", "Exif.Photo.SubSecTimeOriginal",
             "Exif.Photo.OffsetTimeOriginal"},
            {"Exif.Photo.DateTimeDigitized", "Exif.Photo.SubSecTimeDigitized",
             "Exif.Photo.OffsetTimeDigitized"},
        };
        for (const auto& keys : exifDates)
            if (useDate(parseMediaDate(exifText(keys.date), exifText(keys.subSeconds),
                                       exifText(keys.zone))))
                return;
        for (const char* key :
             {"Xmp.exif.DateTimeOriginal", "Xmp.photoshop.DateCreated", "Xmp.xmp.CreateDate"})
            if (useDate(parseMediaDate(xmpText(key))))
                return;
    }

    bool useDate(const std::optional<TMediaDate>& date) {
        if (!date || date->Date.year() < 1900)
            return false;
        m_out.Fields[mfDateTaken] = mediaDateText(*date);
        m_out.DateTakenSerial = mediaDateSerial(*date);
        return true;
    }

    void readSize() {
        qint64 width = m_image.pixelWidth();
        qint64 height = m_image.pixelHeight();
        if (width <= 0 || height <= 0) {
            width = exifText("Exif.Photo.PixelXDimension").toLongLong();
            height = exifText("Exif.Photo.PixelYDimension").toLongLong();
        }
        const int orientation = exifText("Exif.Image.Orientation").toInt();
        if (orientation >= 1 && orientation <= 8)
            set(mfOrientation, QString::number(orientation));
        // Orientations 5 to 8 turn the picture by a quarter: it is shown with the sides swapped.
        if (orientation >= 5 && orientation <= 8)
            std::swap(width, height);
        if (width > 0 && height > 0) {
            set(mfWidth, QString::number(width));
            set(mfHeight, QString::number(height));
        }
    }

    QString gps(const char* key, const char* referenceKey) {
        const auto d = exifRational(key, 0);
        const auto m = exifRational(key, 1);
        const auto s = exifRational(key, 2);
        if (!d || !m || !s || d->second <= 0 || m->second <= 0 || s->second <= 0)
            return {};
        return gpsDegreesText(d->first / d->second, m->first / m->second, s->first / s->second,
                              exifText(referenceKey))
            .value_or(QString());
    }

    template <typename Data> void addKeys(const Data& data) {
        for (const auto& datum : data) {
            if (m_out.Keys.size() >= kMaxKeys)
                return;
            QString value = fromLibraryText(datum.toString());
            value.truncate(kMaxKeyValueLength);
            m_out.Keys.emplace_back(QString::fromStdString(datum.key()), std::move(value));
        }
    }

    void readKeys() {
        addKeys(m_image.exifData());
        addKeys(m_image.iptcData());
        addKeys(m_image.xmpData());
        // A stable sort keeps the first of repeated keys (IPTC repeats some) in front.
        std::stable_sort(m_out.Keys.begin(), m_out.Keys.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
    }

    Exiv2::Image& m_image;
    TMediaMetadata& m_out;
    bool m_indexed = false;
    std::unordered_map<quint32, const Exiv2::Exifdatum*> m_index;
};

// Version 0.27 of the library hands images and streams over in std::auto_ptr, which the standard
// has deprecated; its signatures leave no other way.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

template <typename MakeIo> void readWith(MakeIo makeIo, TMediaMetadata& out, bool allKeys) {
    setUpLibrary();
    try {
        Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(makeIo());
        // The version 0.27 video readers (QuickTime, RIFF, Matroska, ASF) can loop without end
        // on a damaged file; videos are read by the program's own movie header reader instead.
        if (image.get() && image->mimeType().rfind("video/", 0) != 0)
            Reader(*image, out).read(allKeys);
    } catch (...) {
        // A damaged file: what was read before the fault is kept, the rest stays empty. The
        // library throws its own errors, standard ones and allocation failures alike.
    }
}

} // namespace

void readImageMetadata(const QByteArray& localPath, TMediaMetadata& out, bool allKeys) {
    // A file by its name only: the library would take some names for network addresses.
    readWith([&] { return Exiv2::BasicIo::AutoPtr(new Exiv2::FileIo(localPath.toStdString())); },
             out, allKeys);
}

void readImageMetadataFromBytes(const QByteArray& bytes, TMediaMetadata& out, bool allKeys) {
    readWith(
        [&] {
            return Exiv2::BasicIo::AutoPtr(new Exiv2::MemIo(
                reinterpret_cast<const Exiv2::byte*>(bytes.constData()), long(bytes.size())));
        },
        out, allKeys);
}

#pragma GCC diagnostic pop

} // namespace zentavo
