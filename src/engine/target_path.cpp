// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/target_path.h"

#include "engine/engine_error.h"
#include "platform/ascii_run.h"
#include "platform/file_name.h"
#include "platform/paths.h"

#include <algorithm>

namespace zentavo {

namespace {

constexpr qsizetype kMaxNameLength = 260;
constexpr qsizetype kMaxPartBytes = 255;

// The ASCII control characters: the C0 set and DEL, all of them unprintable.
bool isControlCharacter(QChar c) {
    return c.unicode() < 0x20 || c.unicode() == 0x7F;
}

// Whether the name is one part of plain printable ASCII, short, not starting with a blank and
// without a character a name must not have: the usual new name, which passes every check of
// checkName and holds no delimiter that blanks could stand next to. One pass tells.
bool isPlainSinglePart(const QString& name) {
    const char16_t delimiter = platform::pathDelimiter().unicode();
    return !name.isEmpty() && name.size() * 3 <= kMaxPartBytes && name[0] != u' ' &&
           platform::isPrintableAsciiWithout(QStringView(name).utf16(), name.size(),
                                             {u'"', u'<', u'>', u'|', delimiter});
}

void checkName(const QString& name) {
    if (name.trimmed().isEmpty())
        throw EngineError(QStringLiteral("Invalid characters in path"));
    for (QChar c : name) {
        if (isControlCharacter(c) || c == u'"' || c == u'<' || c == u'>' || c == u'|')
            throw EngineError(QStringLiteral("Invalid characters in path"));
    }
    // Bytes of a source name that are not UTF-8 stand in the text as escapes and may go on into
    // the new name; any other lone surrogate names no file.
    if (platform::hasEscapedBytes(name) && !platform::isEncodableFileName(name))
        throw EngineError(QStringLiteral("Invalid characters in path"));
    if (name.size() >= kMaxNameLength)
        throw EngineError(QStringLiteral("The specified path is too long"));
    for (const QStringView part : QStringView(name).tokenize(platform::pathDelimiter())) {
        if (part.size() * 3 > kMaxPartBytes &&
            platform::encodeFileName(part).size() > kMaxPartBytes)
            throw EngineError(QStringLiteral("The specified path is too long"));
    }
}

} // namespace

QString controlCharacterRefusal(const QString& newFileName, const QString& sourcePath) {
    if (std::none_of(newFileName.cbegin(), newFileName.cend(), isControlCharacter))
        return QString();
    return QStringLiteral("Invalid characters in path: the new name '%1' of '%2' holds a control "
                          "character.")
        .arg(platform::visibleFileName(newFileName), platform::visibleFileName(sourcePath));
}

QString resolveTargetPath(const QString& targetDir, const QString& newFileName,
                          const QString& sourcePath) {
    const bool plain = isPlainSinglePart(newFileName);
    if (!plain)
        checkName(newFileName);
    const QChar delimiter = platform::pathDelimiter();
    QStringView folder;
    if (!targetDir.isEmpty())
        folder = targetDir;
    else if (!newFileName.startsWith(delimiter))
        folder = QStringView(sourcePath).left(sourcePath.lastIndexOf(delimiter) + 1);
    // Blanks next to a delimiter would make folder names no one can see; they are taken out of
    // the part this run composes, the new name, never out of a folder that is given.
    QString name = newFileName;
    if (!plain && name.contains(u' ')) {
        name.replace(QStringLiteral(" ") + delimiter, QString(delimiter));
        name.replace(delimiter + QStringLiteral(" "), QString(delimiter));
    }
    QString target;
    target.reserve(folder.size() + 1 + name.size());
    target.append(folder);
    if (!folder.isEmpty() && !folder.endsWith(delimiter))
        target.append(delimiter);
    target.append(name);
    return target;
}

QString incorrectPathWarning(const QString& targetPath) {
    // Every target of a test run is looked at: one pass, from colon or delimiter to the next,
    // counts the colons and the doubled delimiters (overlapping pairs counted, as in "///").
    const char16_t delimiter = platform::pathDelimiter().unicode();
    const char16_t* units = QStringView(targetPath).utf16();
    const qsizetype n = targetPath.size();
    int colons = 0;
    int doubled = 0;
    for (qsizetype i = platform::findAnyOfUnits(units, 0, n, u':', delimiter, delimiter); i < n;
         i = platform::findAnyOfUnits(units, i + 1, n, u':', delimiter, delimiter)) {
        if (units[i] == u':')
            ++colons;
        else if (i + 1 < n && units[i + 1] == delimiter)
            ++doubled;
    }
    if (colons >= 2 || doubled >= 2)
        return QStringLiteral("Incorrect path.");
    return QString();
}

} // namespace zentavo
