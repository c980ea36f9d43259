// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/name_split.h"

#include "engine/text_rules.h"
#include "platform/paths.h"

namespace zentavo {

TNameParts splitFileName(QStringView path) {
    const QChar delimiter = platform::pathDelimiter();
    const qsizetype nameStart = path.lastIndexOf(delimiter) + 1;
    const QStringView fileName = path.sliced(nameStart);
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return {fileName.toString(), QString()};
    return {fileName.first(dot).toString(), fileName.sliced(dot + 1).toString()};
}

QString joinNewFileName(QStringView name, QStringView extension) {
    const QString trimmedExtension = trimBlanks(extension);
    if (trimmedExtension.isEmpty())
        return trimBlanks(name);
    return trimBlanks(name) + QLatin1Char('.') + trimmedExtension;
}

} // namespace zentavo
