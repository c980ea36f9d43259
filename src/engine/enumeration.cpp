// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/enumeration.h"

#include "engine/engine_error.h"
#include "engine/text_rules.h"

#include <algorithm>
#include <charconv>

namespace zentavo {

// Skips only leading '#' characters: "##12" gives "12", and "###" gives an empty view.
QStringView schemaDigits(QStringView schema) {
    qsizetype digitsStart = 0;
    while (digitsStart < schema.size() && schema[digitsStart] == QLatin1Char('#'))
        ++digitsStart;
    return schema.sliced(digitsStart);
}

std::optional<QString> enumerationNumber(QStringView schema, int fileIndex) {
    const QStringView digits = schemaDigits(schema);
    const std::optional<int> start = integerParameter(digits);
    if (!start)
        return std::nullopt;
    // The number is written once into its padded room, without the locale machinery.
    char text[24];
    // The sum is formed in qint64, so start plus index cannot overflow int, and 24 chars hold any
    // qint64 with its sign.
    const char* end = std::to_chars(text, text + sizeof text, qint64(*start) + fileIndex).ptr;
    const qsizetype length = end - text;
    // Zeros are added only when the schema's first char is '0', up to the width of its digits. For
    // "007" and index 5: 7+5=12, length 2, width 3, one zero, giving "012".
    const qsizetype zeros =
        schema.startsWith(QLatin1Char('0')) ? std::max<qsizetype>(0, digits.size() - length) : 0;
    QString number(zeros + length, Qt::Uninitialized);
    QChar* out = number.data();
    std::fill_n(out, zeros, QLatin1Char('0'));
    for (qsizetype i = 0; i < length; ++i)
        out[zeros + i] = QLatin1Char(text[i]);
    return number;
}

QString applyEnumeration(QStringView value, QStringView schema, QStringView mode,
                         QStringView separator, int fileIndex) {
    // An empty schema keeps the value before any number is read.
    if (schema.isEmpty())
        return value.toString();
    const std::optional<QString> number = enumerationNumber(schema, fileIndex);
    if (!number)
        throw EngineError(invalidIntegerMessage(schemaDigits(schema)));
    if (mode == QLatin1StringView("PREFIX"))
        return *number + separator + value;
    if (mode == QLatin1StringView("SUFFIX"))
        return value + separator + *number;
    return *number;
}

} // namespace zentavo
