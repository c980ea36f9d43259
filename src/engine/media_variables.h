// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/metadata_value.h"
#include "engine/file_tags.h"
#include "tags/media_metadata.h"

#include <QString>
#include <QStringView>

#include <optional>

// The metadata variables of photos, videos and audio files (<IMAGE_DATE_TAKEN>, <GPS_LATITUDE>,
// <MEDIA_DURATION>, ...) and the values the metadata() function looks up.
namespace zentavo {

class TKtCalculator;

// "<IMAGE_DATE_TAKEN>" and so on, one per field.
QLatin1StringView mediaVariable(TMediaField field);

// The date taken goes into an expression as a date-time value of the expression language: its day
// serial (serialText) between these two texts, which the date functions take as they take the
// result of file_last_modified.
inline constexpr QLatin1StringView kDateValueBefore("add_date_time(");
inline constexpr QLatin1StringView kDateValueAfter(", 0)");
QString serialText(double serial);

// Whether an expression may use a file's metadata: one of the variables or the metadata()
// function. Such expressions read the file and are evaluated from their text.
bool mentionsMediaMetadata(QStringView expression);

// Whether the expression calls metadata(), which may ask for any raw key of the file.
bool mentionsMetadataFunction(QStringView expression);

// Each variable whose field the file has replaced by its value (letter case ignored): the date
// taken by a date-time value of the expression language, the others as quoted strings. Variables
// the file lacks stay in the text. Never fails.
QString substituteMediaVariables(const QString& text, const TMediaMetadata& metadata);

// The value of a key for metadata() in the file at the path: a variable name without its brackets
// ("IMAGE_DATE_TAKEN", "MP3TAG_ARTIST", letter case ignored) or a raw key of the image
// ("Exif.Photo.DateTimeOriginal", exact). No value when the file lacks it or it is empty.
std::optional<TMetadataValue> lookUpMetadata(const QString& key, TFileTagCache& file,
                                             const QString& path);

// Lets the calculator's metadata() function look keys up in the file at the path, through the
// cache when one is given.
void connectMetadata(TKtCalculator& calculator, const QString& path, TFileTagCache* cache);

} // namespace zentavo
