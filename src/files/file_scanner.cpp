#include "files/file_scanner.h"

#include "files/file_mask.h"
#include "platform/dir_reader.h"
#include "platform/paths.h"

#include <vector>

namespace zentavo {

using platform::FileKind;
using platform::FileStatus;

namespace {

const QString kFolderMark = QStringLiteral("0");
const QString kFileMark = QStringLiteral("1");

bool isHidden(const QString& name) {
    return name.startsWith(u'.');
}

bool fitsRange(FileKind kind, TFolderScanRange range) {
    switch (range) {
    case fsgFile:
        return kind == FileKind::File;
    case fsgFolder:
        return kind == FileKind::Folder;
    case fsgBoth:
        return kind == FileKind::File || kind == FileKind::Folder;
    }
    return false;
}

// Folders report no size of their own in a directory search.
qint64 entrySize(const FileStatus& status) {
    return status.kind == FileKind::Folder ? 0 : std::max<qint64>(status.size, 0);
}

} // namespace

QString sortableEntryLine(const QString& name, const FileStatus& status,
                          platform::DateTimeTextFormatter& sortableTime) {
    return (status.kind == FileKind::Folder ? kFolderMark : kFileMark) +
           sortableTime.format(status.creationMs) + sortableTime.format(status.lastWriteMs) +
           sortableTime.format(status.lastAccessMs) +
           QString::number(entrySize(status)).rightJustified(15, u'0') + name;
}

TFileScanner::TFileScanner()
    : FDateTimeText(platform::DateTimeTextFormatter::dateAndTime()),
      FSortableTime(QStringLiteral("yyyyMMddHHmmsszzz"), QLocale::c()) {}

void TFileScanner::ReadFileNames(const QString& rootDir, const QString& dir, const QString& mask,
                                 bool addReadOnly, bool addHidden, bool addSystem, bool addSubDirs,
                                 bool showFullPath, bool extraInfo, TFolderScanRange scanRange,
                                 QStringList* list, TStringMatrix& fileFolderList) {
    const bool topLevel = platform::samePath(platform::includeTrailingDelimiter(rootDir),
                                             platform::includeTrailingDelimiter(dir));
    if (FNeedAbort && !topLevel)
        return;
    if (dir.trimmed().isEmpty()) {
        if (list)
            list->clear();
        else
            fileFolderList.clear();
        return;
    }
    const QStringList maskParts =
        splitFileMasks(mask.trimmed().isEmpty() ? QStringLiteral("*.*") : mask);
    const Options options{addReadOnly,  addHidden, addSystem, addSubDirs,
                          showFullPath, extraInfo, scanRange};
    // Each call from outside is a scan of its own: folders read by an earlier scan count again.
    FVisited.clear();
    readFolder(rootDir, dir, topLevel, maskParts, options, list, fileFolderList);
}

void TFileScanner::readFolder(const QString& rootDir, const QString& dir, bool topLevel,
                              const QStringList& maskParts, const Options& options,
                              QStringList* list, TStringMatrix& fileFolderList) {
    if (FNeedAbort && !topLevel)
        return;
    platform::DirReader reader(dir);
    if (!reader.isOpen())
        return;
    if (topLevel) {
        FNeedAbort = false;
        FCount = 0;
        if (list)
            list->clear();
        else
            fileFolderList.clear();
    }
    if (!FVisited.insert(reader.folderId()).second)
        return;

    QString prefix;
    if (options.showFullPath)
        prefix = platform::includeTrailingDelimiter(dir);
    else if (!topLevel)
        prefix = platform::includeTrailingDelimiter(
            dir.mid(platform::includeTrailingDelimiter(rootDir).size()));

    std::vector<QString> subFolders;
    QString lastAccepted;
    for (qsizetype part = 0; part < maskParts.size() && !FNeedAbort; ++part) {
        const TFileMask fileMask(maskParts[part]);
        const bool collectFolders = options.addSubDirs && part == 0;
        if (part > 0)
            reader.rewind();
        while (reader.next()) {
            const QString& name = reader.name();
            const bool hidden = isHidden(name);
            if (collectFolders && (options.addHidden || !hidden) &&
                reader.kind() == FileKind::Folder)
                subFolders.push_back(name);
            if (!fileMask.matches(name))
                continue;
            if (fitsRange(reader.kind(), options.scanRange) && (options.addHidden || !hidden)) {
                const FileStatus& status = reader.status();
                // The entry may have gone, or changed kind, since the folder was listed.
                if (fitsRange(status.kind, options.scanRange) &&
                    (options.addReadOnly || !status.readOnly)) {
                    emitEntry(prefix + name, status, options, list, fileFolderList);
                    ++FCount;
                    lastAccepted = name;
                }
            }
            if (FOnProgress) {
                FOnProgress(nullptr, -1, FCount, lastAccepted, QString(), FNeedAbort);
                if (FNeedAbort)
                    break;
            }
        }
    }
    reader.close();

    for (const QString& sub : subFolders) {
        if (FNeedAbort)
            break;
        readFolder(rootDir, platform::joinPath(dir, sub), false, maskParts, options, list,
                   fileFolderList);
    }
}

void TFileScanner::emitEntry(const QString& name, const FileStatus& status, const Options& options,
                             QStringList* list, TStringMatrix& fileFolderList) {
    if (list) {
        list->append(options.extraInfo ? sortableEntryLine(name, status, FSortableTime) : name);
        return;
    }
    fileFolderList.append(QStringList{
        status.kind == FileKind::Folder ? kFolderMark : kFileMark, name,
        QString::number(entrySize(status)), FDateTimeText.format(status.lastWriteMs),
        FDateTimeText.format(status.creationMs), FDateTimeText.format(status.lastAccessMs)});
}

} // namespace zentavo
