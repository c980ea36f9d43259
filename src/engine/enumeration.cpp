// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/enumeration.h"

#include "engine/engine_error.h"
#include "engine/text_rules.h"

namespace zentavo {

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
    QString number = QString::number(qint64(*start) + fileIndex);
    if (schema.startsWith(QLatin1Char('0')) && number.size() < digits.size())
        number.prepend(QString(digits.size() - number.size(), QLatin1Char('0')));
    return number;
}

QString applyEnumeration(QStringView value, QStringView schema, QStringView mode,
                         QStringView separator, int fileIndex) {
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
