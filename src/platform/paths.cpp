// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/paths.h"

#include "platform/file_status.h"

namespace zentavo::platform {

namespace {

#ifdef Q_OS_WIN
constexpr char16_t kDelimiter = u'\\';
#else
constexpr char16_t kDelimiter = u'/';
#endif

// "/" and, on Windows, a drive root such as "C:\" keep their delimiter when it is trimmed.
bool isRoot(const QString& path) {
    if (path.size() == 1 && path.at(0) == kDelimiter)
        return true;
#ifdef Q_OS_WIN
    if (path.size() == 3 && path.at(1) == u':' && path.at(2) == kDelimiter)
        return true;
#endif
    return false;
}

} // namespace

QChar pathDelimiter() {
    return QChar(kDelimiter);
}

Qt::CaseSensitivity pathCaseSensitivity() {
#ifdef Q_OS_WIN
    return Qt::CaseInsensitive;
#else
    return Qt::CaseSensitive;
#endif
}

int comparePaths(const QString& a, const QString& b) {
    return QString::compare(a, b, pathCaseSensitivity());
}

bool samePath(const QString& a, const QString& b) {
    return comparePaths(a, b) == 0;
}

QString includeTrailingDelimiter(const QString& path) {
    // An empty path stays empty rather than becoming the root.
    if (path.isEmpty() || path.endsWith(kDelimiter))
        return path;
    return path + QChar(kDelimiter);
}

QString excludeTrailingDelimiter(const QString& path) {
    // Only one delimiter goes: "/a/" gives "/a", and "/a//" gives "/a/". A root is kept whole.
    if (path.size() <= 1 || isRoot(path) || !path.endsWith(kDelimiter))
        return path;
    return path.left(path.size() - 1);
}

QString joinPath(const QString& folder, const QString& name) {
    if (folder.isEmpty())
        return name;
    return includeTrailingDelimiter(folder) + name;
}

QString extractFilePath(const QString& path) {
    const QStringView part = filePathPart(path);
    // The part keeps its trailing delimiter: "/a/b.txt" gives "/a/". A name without a folder gives
    // a null string.
    return part.isEmpty() ? QString() : part.toString();
}

QStringView filePathPart(QStringView path) {
    // A plain loop: a run asks this for every file, and Qt's search takes the way of a text.
    const char16_t* units = path.utf16();
    qsizetype end = path.size();
    while (end > 0 && units[end - 1] != kDelimiter)
        --end;
    return path.left(end);
}

QString extractFileName(const QString& path) {
    // Without a delimiter, lastIndexOf gives -1, so the whole path is the name.
    return path.mid(path.lastIndexOf(kDelimiter) + 1);
}

qsizetype extensionDot(QStringView path) {
    const qsizetype dot = path.lastIndexOf(u'.');
    // A dot counts only after the last delimiter. "/a.b/c" has none, while "a/.hidden" gives 2 and
    // "a." gives 1.
    return dot > path.lastIndexOf(kDelimiter) ? dot : -1;
}

bool isFolder(const QString& path) {
    // fileStatus follows links, so a link to a folder counts as a folder.
    return !path.isEmpty() && fileStatus(path).kind == FileKind::Folder;
}

} // namespace zentavo::platform
