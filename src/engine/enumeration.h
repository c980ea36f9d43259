// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// The enumeration action: a number taken from a schema and the file's position in the list.
namespace zentavo {

// The schema without its leading "#" characters, which only widen it. Never fails.
QStringView schemaDigits(QStringView schema);

// The number text of a schema for a file index: the schema without its leading "#" characters
// read as the start value, plus the index, padded with zeros to the schema's width when the
// schema starts with "0". A schema that is no integer gives no value.
std::optional<QString> enumerationNumber(QStringView schema, int fileIndex);

// The value with the number put in by mode: "PREFIX" number, separator, value; "SUFFIX" value,
// separator, number; any other mode the number alone. An empty schema keeps the value. Throws
// EngineError "'%s' is not a valid integer value" for a schema that is no integer.
QString applyEnumeration(QStringView value, QStringView schema, QStringView mode,
                         QStringView separator, int fileIndex);

} // namespace zentavo
