// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/name_split.h"

#include "engine/text_rules.h"
#include "platform/paths.h"

namespace zentavo {

TNameParts splitFileName(QStringView path) {
    // lastIndexOf gives -1 when the path has no delimiter, so a bare file name starts at 0.
    const qsizetype nameStart = path.lastIndexOf(platform::pathDelimiter()) + 1;
    const qsizetype dot = platform::extensionDot(path);
    if (dot < 0)
        return {path.sliced(nameStart).toString(), QString()};
    // The name part runs from nameStart up to the dot; the dot itself belongs to neither part.
    return {path.sliced(nameStart, dot - nameStart).toString(), path.sliced(dot + 1).toString()};
}

QString joinNewFileName(QStringView name, QStringView extension) {
    // The extension is trimmed before the test, so an extension of blanks alone adds no dot.
    const QStringView trimmedExtension = blanksTrimmed(extension);
    if (trimmedExtension.isEmpty())
        return blanksTrimmed(name).toString();
    return blanksTrimmed(name) % QLatin1Char('.') % trimmedExtension;
}

} // namespace zentavo
