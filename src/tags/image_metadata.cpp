// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/image_metadata.h"

#include "tags/jpeg_exif.h"
#include "tags/metadata_values.h"

#include <QFile>

#include <exiv2/exiv2.hpp>

#include <algorithm>
#include <array>
#include <mutex>
#include <optional>
#include <unordered_map>

namespace zentavo {

namespace {

// The first read of a JPEG: enough for the segments before the picture of most photos. A file
// whose segments go on further is read on as far as they need, up to kMaxJpegHead.
constexpr qsizetype kFirstJpegRead = 16 * 1024;
constexpr qsizetype kMaxJpegHead = 1024 * 1024;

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

using TExifCodes = std::array<std::optional<quint32>, kJpegExifTagCount>;

// The directory and tag of each Exif field the reader uses as this version of the library numbers
// them (a key it does not know stays empty).
const TExifCodes& exifCodes() {
    static const TExifCodes codes = [] {
        TExifCodes out;
        for (int tag = 0; tag < kJpegExifTagCount; ++tag) {
            try {
                const Exiv2::ExifKey parsed(jpegExifTagInfo(TJpegExifTag(tag)).key);
                out[size_t(tag)] = exifCode(parsed.ifdId(), parsed.tag());
            } catch (...) {
            }
        }
        return out;
    }();
    return codes;
}

// Whether the library numbers every field as the JPEG reader does, each of its three directories
// with a number of its own: only then do both find the same values.
bool jpegReaderAgrees() {
    static const bool agrees = [] {
        std::array<std::optional<quint32>, 3> directories;
        for (int tag = 0; tag < kJpegExifTagCount; ++tag) {
            const TJpegExifTagInfo& info = jpegExifTagInfo(TJpegExifTag(tag));
            const std::optional<quint32>& code = exifCodes()[size_t(tag)];
            if (!code || (*code & 0xffff) != info.number)
                return false;
            std::optional<quint32>& directory = directories[size_t(info.directory)];
            if (directory && *directory != (*code >> 16))
                return false;
            directory = *code >> 16;
        }
        return directories[0] != directories[1] && directories[0] != directories[2] &&
               directories[1] != directories[2];
    }();
    return agrees;
}

QString fromLibraryText(const std::string& text) {
    QString out = QString::fromUtf8(text.data(), qsizetype(text.size()));
    const qsizetype nul = out.indexOf(QChar(0));
    if (nul >= 0)
        out.truncate(nul);
    return out.trimmed();
}

// The library's data of an image it has read.
class LibrarySource {
public:
    explicit LibrarySource(Exiv2::Image& image) : m_image(image) {}

    QString exifText(TJpegExifTag tag) {
        const Exiv2::Exifdatum* datum = findExif(tag);
        return datum ? fromLibraryText(datum->toString()) : QString();
    }

    std::optional<std::pair<double, double>> exifFraction(TJpegExifTag tag, long n) {
        const Exiv2::Exifdatum* datum = findExif(tag);
        if (!datum || datum->count() <= n)
            return std::nullopt;
        const Exiv2::Rational r = datum->toRational(n);
        return std::pair<double, double>(r.first, r.second);
    }

    QString xmpText(const char* key) const {
        const Exiv2::XmpData& xmp = m_image.xmpData();
        if (xmp.empty())
            return {};
        try {
            const auto it = xmp.findKey(Exiv2::XmpKey(key));
            return it == xmp.end() ? QString() : fromLibraryText(it->toString());
        } catch (const Exiv2::AnyError&) {
            return {};
        }
    }

    qint64 width() const { return m_image.pixelWidth(); }
    qint64 height() const { return m_image.pixelHeight(); }

private:
    // The datum of a field, found through an index of the file's Exif data by directory and tag
    // built in one pass: looking keys up by name would build every datum's key text again for
    // each of them.
    const Exiv2::Exifdatum* findExif(TJpegExifTag tag) {
        if (!m_indexed) {
            for (const Exiv2::Exifdatum& datum : m_image.exifData())
                m_index.try_emplace(exifCode(datum.ifdId(), datum.tag()), &datum);
            m_indexed = true;
        }
        const std::optional<quint32>& code = exifCodes()[size_t(tag)];
        if (!code)
            return nullptr;
        const auto it = m_index.find(*code);
        return it == m_index.end() ? nullptr : it->second;
    }

    Exiv2::Image& m_image;
    bool m_indexed = false;
    std::unordered_map<quint32, const Exiv2::Exifdatum*> m_index;
};

// The values the JPEG reader found; it reads no XMP (it leaves files with XMP to the library).
class JpegSource {
public:
    explicit JpegSource(const TJpegExif& exif) : m_exif(exif) {}

    QString exifText(TJpegExifTag tag) const {
        const std::optional<QString>& text = m_exif.Texts[size_t(tag)];
        return text ? text->trimmed() : QString();
    }

    std::optional<std::pair<double, double>> exifFraction(TJpegExifTag tag, long n) const {
        const auto& parts = m_exif.Fractions[size_t(tag)];
        if (n < 0 || qsizetype(parts.size()) <= n)
            return std::nullopt;
        return parts[size_t(n)];
    }

    QString xmpText(const char*) const { return {}; }
    qint64 width() const { return m_exif.Width; }
    qint64 height() const { return m_exif.Height; }

private:
    const TJpegExif& m_exif;
};

// The fields of a photo from either source, by the same rules.
template <typename Source> class FieldReader {
public:
    FieldReader(Source& source, TMediaMetadata& out) : m_source(source), m_out(out) {}

    void read() {
        readDate();
        set(mfCameraMake, m_source.exifText(jxMake));
        set(mfCameraModel, m_source.exifText(jxModel));
        set(mfLens,
            firstOf({m_source.exifText(jxLensModel), m_source.xmpText("Xmp.exifEX.LensModel"),
                     m_source.xmpText("Xmp.aux.Lens")}));
        readSize();
        set(mfIso, m_source.exifText(jxIso).section(QLatin1Char(' '), 0, 0));
        if (const auto r = m_source.exifFraction(jxExposureTime, 0))
            set(mfExposure, exposureText(r->first, r->second));
        if (const auto r = m_source.exifFraction(jxFNumber, 0))
            set(mfFNumber, r->second > 0 ? decimalText(r->first / r->second, 2) : QString());
        if (const auto r = m_source.exifFraction(jxFocalLength, 0))
            set(mfFocalLength, r->second > 0 ? decimalText(r->first / r->second, 2) : QString());
        set(mfGpsLatitude, gps(jxGpsLatitude, jxGpsLatitudeRef));
        set(mfGpsLongitude, gps(jxGpsLongitude, jxGpsLongitudeRef));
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

    void readDate() {
        const struct {
            TJpegExifTag date, subSeconds, zone;
        } exifDates[] = {
            {jxDateTimeOriginal, jxSubSecTimeOriginal, jxOffsetTimeOriginal},
            {jxDateTimeDigitized, jxSubSecTimeDigitized, jxOffsetTimeDigitized},
        };
        for (const auto& tags : exifDates)
            if (useDate(parseMediaDate(m_source.exifText(tags.date),
                                       m_source.exifText(tags.subSeconds),
                                       m_source.exifText(tags.zone))))
                return;
        for (const char* key :
             {"Xmp.exif.DateTimeOriginal", "Xmp.photoshop.DateCreated", "Xmp.xmp.CreateDate"})
            if (useDate(parseMediaDate(m_source.xmpText(key))))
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
        qint64 width = m_source.width();
        qint64 height = m_source.height();
        if (width <= 0 || height <= 0) {
            width = m_source.exifText(jxPixelXDimension).toLongLong();
            height = m_source.exifText(jxPixelYDimension).toLongLong();
        }
        const int orientation = m_source.exifText(jxOrientation).toInt();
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

    QString gps(TJpegExifTag tag, TJpegExifTag referenceTag) {
        const auto d = m_source.exifFraction(tag, 0);
        const auto m = m_source.exifFraction(tag, 1);
        const auto s = m_source.exifFraction(tag, 2);
        if (!d || !m || !s || d->second <= 0 || m->second <= 0 || s->second <= 0)
            return {};
        return gpsDegreesText(d->first / d->second, m->first / m->second, s->first / s->second,
                              m_source.exifText(referenceTag))
            .value_or(QString());
    }

    Source& m_source;
    TMediaMetadata& m_out;
};

template <typename Data> void addKeys(const Data& data, TMediaMetadata& out) {
    for (const auto& datum : data) {
        if (out.Keys.size() >= kMaxKeys)
            return;
        QString value = fromLibraryText(datum.toString());
        value.truncate(kMaxKeyValueLength);
        out.Keys.emplace_back(QString::fromStdString(datum.key()), std::move(value));
    }
}

void readKeys(const Exiv2::Image& image, TMediaMetadata& out) {
    addKeys(image.exifData(), out);
    addKeys(image.iptcData(), out);
    addKeys(image.xmpData(), out);
    // A stable sort keeps the first of repeated keys (IPTC repeats some) in front.
    std::stable_sort(out.Keys.begin(), out.Keys.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
}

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
        if (image.get() && image->mimeType().rfind("video/", 0) != 0) {
            image->readMetadata();
            LibrarySource source(*image);
            FieldReader<LibrarySource>(source, out).read();
            if (allKeys)
                readKeys(*image, out);
        }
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

bool readPlainJpegMetadata(QByteArrayView bytes, TMediaMetadata& out) {
    if (!jpegReaderAgrees())
        return false;
    const TJpegExifRead read = readJpegExif(bytes, true);
    if (read.Status != TJpegExifRead::Read)
        return false;
    JpegSource source(read.Exif);
    FieldReader<JpegSource>(source, out).read();
    return true;
}

bool readPlainJpegFile(const QString& path, TMediaMetadata& out) {
    if (!jpegReaderAgrees())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    const qint64 size = file.size();
    QByteArray head = file.read(std::min<qint64>(kFirstJpegRead, size));
    for (;;) {
        const TJpegExifRead read = readJpegExif(head, head.size() >= size);
        if (read.Status == TJpegExifRead::Read) {
            JpegSource source(read.Exif);
            FieldReader<JpegSource>(source, out).read();
            return true;
        }
        if (read.Status != TJpegExifRead::NeedMore || read.Needed > kMaxJpegHead)
            return false;
        const qint64 want = std::min<qint64>(std::max(read.Needed, 2 * head.size()), size);
        const QByteArray more = file.read(want - head.size());
        if (more.isEmpty())
            return false;
        head += more;
    }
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
