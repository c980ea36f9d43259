// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/media_variables.h"

#include "calc/calculator.h"
#include "engine/name_variables.h"
#include "tags/metadata_values.h"

#include <array>

namespace zentavo {

namespace {

// Entry i is the variable of the field whose value is i, because mediaVariable and lookUpMetadata
// index this array by the field's value; the array size kMediaFieldCount forces one entry per
// field.
constexpr std::array<const char*, kMediaFieldCount> kVariables{
    "<IMAGE_DATE_TAKEN>", "<IMAGE_CAMERA_MAKE>", "<IMAGE_CAMERA_MODEL>", "<IMAGE_LENS>",
    "<IMAGE_WIDTH>",      "<IMAGE_HEIGHT>",      "<IMAGE_ORIENTATION>",  "<IMAGE_ISO>",
    "<IMAGE_EXPOSURE>",   "<IMAGE_FNUMBER>",     "<IMAGE_FOCAL_LENGTH>", "<GPS_LATITUDE>",
    "<GPS_LONGITUDE>",    "<MEDIA_DURATION>",    "<MEDIA_BITRATE>"};

// The name inside the brackets.
QLatin1StringView bareName(const char* variable) {
    const QLatin1StringView name(variable);
    // Drops the first and last characters: "<GPS_LATITUDE>" (14 characters) becomes "GPS_LATITUDE"
    // (12). Each entry of kVariables is bracketed, so the slice is never shorter than zero.
    return name.sliced(1, name.size() - 2);
}

QString dateTimeLiteral(double serial) {
    // A serial of 45000.5 becomes "add_date_time(45000.5, 0)".
    return QString(kDateValueBefore) + serialText(serial) + kDateValueAfter;
}

// Whether the metadata of an Exif, IPTC or XMP key names a date that can be given as one.
std::optional<double> serialOfKeyValue(const QString& key, const QString& value) {
    // Only keys containing "Date" in any letter case, such as "Exif.Photo.DateTimeOriginal", get a
    // serial. A date-like value under another key stays plain text. A value that parseMediaDate
    // rejects gives no serial either.
    if (!key.contains(QLatin1String("Date"), Qt::CaseInsensitive))
        return std::nullopt;
    if (const std::optional<TMediaDate> date = parseMediaDate(value))
        return mediaDateSerial(*date);
    return std::nullopt;
}

} // namespace

QString serialText(double serial) {
    // With 'g' and 17 significant digits, reading the text back yields the same double. A whole
    // serial prints without a point: 45000.0 becomes "45000".
    return QString::number(serial, 'g', 17);
}

QLatin1StringView mediaVariable(TMediaField field) {
    return QLatin1StringView(kVariables[size_t(field)]);
}

bool mentionsMediaMetadata(QStringView expression) {
    // These are prefix tests in any letter case, so an unknown name such as "<IMAGE_FOO>" also
    // counts. The caller then reads the file even though no field matches.
    return expression.contains(QLatin1StringView("<IMAGE_"), Qt::CaseInsensitive) ||
           expression.contains(QLatin1StringView("<GPS_"), Qt::CaseInsensitive) ||
           expression.contains(QLatin1StringView("<MEDIA_"), Qt::CaseInsensitive) ||
           mentionsMetadataFunction(expression);
}

bool mentionsMetadataFunction(QStringView expression) {
    // This is a plain substring test, so "metadata" inside a string literal or a longer word
    // counts too.
    return expression.contains(QLatin1StringView("metadata"), Qt::CaseInsensitive);
}

QString substituteMediaVariables(const QString& text, const TMediaMetadata& metadata) {
    QString out = text;
    // Fields are replaced one after another, each on the result of the previous one. A field with
    // an empty value is skipped, so its variable stays in the text.
    for (int field = 0; field < kMediaFieldCount; ++field) {
        const QString& value = metadata.Fields[size_t(field)];
        if (value.isEmpty())
            continue;
        // The date taken is replaced by its serial wrapped as a date-time value rather than by its
        // text, so date functions receive a number.
        out = replaceVariable(out, mediaVariable(TMediaField(field)),
                              field == mfDateTaken ? dateTimeLiteral(metadata.DateTakenSerial)
                                                   : quoteValue(value));
    }
    return out;
}

std::optional<TMetadataValue> lookUpMetadata(const QString& key, TFileTagCache& file,
                                             const QString& path) {
    // The order of look-up is tag variables, then media variables, then raw keys. A key matching a
    // variable name ends the search there, even when that value is empty, so it never falls
    // through to the raw keys.
    for (int field = 0; field < kTagVariableCount; ++field) {
        const QLatin1StringView variable = tagVariable(TTagVariable(field));
        if (key.compare(variable.sliced(1, variable.size() - 2), Qt::CaseInsensitive) != 0)
            continue;
        // Tags are read only once a tag variable's name has matched.
        const std::optional<TFileTags>& tags = file.tags(path);
        if (!tags || (*tags)[size_t(field)].isEmpty())
            return std::nullopt;
        return TMetadataValue{(*tags)[size_t(field)], std::nullopt};
    }
    for (int field = 0; field < kMediaFieldCount; ++field) {
        if (key.compare(bareName(kVariables[size_t(field)]), Qt::CaseInsensitive) != 0)
            continue;
        const TMediaMetadata& metadata = file.media(path, false);
        const QString& value = metadata.Fields[size_t(field)];
        if (value.isEmpty())
            return std::nullopt;
        if (field == mfDateTaken)
            return TMetadataValue{value, metadata.DateTakenSerial};
        return TMetadataValue{value, std::nullopt};
    }
    // A raw key is reached only when no variable name matched. An empty value counts as absent. A
    // serial is attached only when serialOfKeyValue finds a date.
    if (const QString* value = file.media(path, true).key(key); value && !value->isEmpty())
        return TMetadataValue{*value, serialOfKeyValue(key, *value)};
    return std::nullopt;
}

void connectMetadata(TKtCalculator& calculator, const QString& path, TFileTagCache* cache) {
    // The path is captured by value. When no cache is given, one cache is created per connection
    // and held by a shared_ptr. Every metadata() call of this calculator, and every copy of the
    // callback, then uses that same cache.
    calculator.OnGetMetadata = [path, cache,
                                own = std::make_shared<TFileTagCache>()](const QString& key) {
        return lookUpMetadata(key, cache ? *cache : *own, path);
    };
}

} // namespace zentavo
