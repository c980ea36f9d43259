// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/file_scanner.h"

#include "files/file_mask.h"
#include "platform/dir_reader.h"
#include "platform/paths.h"

#include <algorithm>
#include <cstring>
#include <string>

#include <vector>

namespace zentavo {

using platform::FileKind;
using platform::FileStatus;

namespace {

const QString kFolderMark = QStringLiteral("0");
const QString kFileMark = QStringLiteral("1");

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

// The entries of one folder as read: their names' bytes, each ended by a zero, their kinds as
// far as known (Missing until a status tells), and their names as text once something needs them.
struct FolderEntries {
    std::string raw;
    std::vector<size_t> offsets;
    std::vector<size_t> lengths;
    std::vector<FileKind> kinds;
    std::vector<QString> names; // empty until decoded; a decoded name is never empty

    size_t size() const { return offsets.size(); }
    const char* rawName(size_t i) const { return raw.data() + offsets[i]; }

    void add(const char* name, size_t length, FileKind kind) {
        offsets.push_back(raw.size());
        lengths.push_back(length);
        raw.append(name, length);
        raw.push_back('\0');
        kinds.push_back(kind);
    }

    // A name a file list cannot keep: it holds a line break or a tab.
    bool refused(size_t i) const {
        const char* p = rawName(i);
        for (size_t k = 0; k < lengths[i]; ++k)
            if (p[k] == '\n' || p[k] == '\r' || p[k] == '\t')
                return true;
        return false;
    }

    const QString& name(size_t i) {
        if (names.size() != offsets.size())
            names.resize(offsets.size());
        if (names[i].isEmpty())
            platform::appendFileName(names[i], rawName(i), lengths[i]);
        return names[i];
    }

    void decodeNames() {
        for (size_t i = 0; i < size(); ++i)
            name(i);
    }
};

} // namespace

QString sortableEntryLine(const QString& name, const FileStatus& status,
                          platform::DateTimeTextFormatter& sortableTime) {
    return (status.kind == FileKind::Folder ? kFolderMark : kFileMark) +
           sortableTime.format(status.creationMs) + sortableTime.format(status.lastWriteMs) +
           sortableTime.format(status.lastAccessMs) +
           QString::number(entrySize(status)).rightJustified(15, u'0') + name;
}

TFileScanner::TFileScanner()
    : FTimeTexts(platform::DateTimeTextFormatter::dateAndTime()),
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
        FRefused.clear();
        FListErrors.clear();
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

    // The folder is listed once; every mask part then goes through the same entries, in the
    // order the file system gave them. Names stay as bytes until an entry needs its text.
    FolderEntries entries;
    while (reader.next())
        entries.add(reader.rawName(), reader.rawNameLength(), reader.kindHint());
    if (reader.error() != 0)
        FListErrors.append(QStringLiteral("Unable to read folder '%1': %2")
                               .arg(dir, QString::fromLocal8Bit(std::strerror(reader.error()))));
    const size_t count = entries.size();
    std::vector<FileKind>& kinds = entries.kinds;
    const auto hiddenSkipped = [&](size_t i) {
        return !options.addHidden && entries.rawName(i)[0] == '.';
    };

    // Entries whose kind the listing did not tell are looked up, so that folders are entered.
    std::vector<size_t> subFolders;
    if (options.addSubDirs) {
        for (size_t i = 0; i < count; ++i) {
            if (hiddenSkipped(i))
                continue;
            if (kinds[i] == FileKind::Missing)
                kinds[i] = platform::fileStatusAt(reader.fd(), entries.rawName(i)).kind;
            if (kinds[i] == FileKind::Folder)
                subFolders.push_back(i);
        }
    }

    QString lastAccepted;
    for (const QString& part : maskParts) {
        const TFileMask fileMask(part);
        if (!fileMask.matchesEverything())
            entries.decodeNames();
        for (size_t i = 0; i < count && !FNeedAbort; ++i) {
            if (!fileMask.matchesEverything() && !fileMask.matches(entries.names[i]))
                continue;
            if ((kinds[i] == FileKind::Missing || fitsRange(kinds[i], options.scanRange)) &&
                !hiddenSkipped(i)) {
                const FileStatus status = platform::fileStatusAt(reader.fd(), entries.rawName(i));
                // The entry may have gone, or changed kind, since the folder was listed.
                if (fitsRange(status.kind, options.scanRange) &&
                    (options.addReadOnly || !status.readOnly)) {
                    if (entries.refused(i)) {
                        FRefused.append(platform::joinPath(dir, entries.name(i)));
                    } else {
                        lastAccepted = entries.name(i);
                        emitEntry(prefix.isEmpty() ? lastAccepted : prefix + lastAccepted, status,
                                  options, list, fileFolderList);
                        ++FCount;
                    }
                }
            }
            if (FOnProgress)
                FOnProgress(nullptr, -1, FCount, lastAccepted, QString(), FNeedAbort);
        }
        if (FNeedAbort)
            break;
    }
    reader.close();

    for (const size_t sub : subFolders) {
        if (FNeedAbort)
            break;
        if (entries.refused(sub)) {
            // Every path below it would hold the same line break or tab.
            if (options.scanRange == fsgFile)
                FRefused.append(platform::joinPath(dir, entries.name(sub)));
            continue;
        }
        readFolder(rootDir, platform::joinPath(dir, entries.name(sub)), false, maskParts, options,
                   list, fileFolderList);
    }
}

void TFileScanner::emitEntry(const QString& name, const FileStatus& status, const Options& options,
                             QStringList* list, TStringMatrix& fileFolderList) {
    if (list) {
        list->append(options.extraInfo ? sortableEntryLine(name, status, FSortableTime) : name);
        return;
    }
    const qint64 size = entrySize(status);
    if (size != FLastSize || FLastSizeText.isNull()) {
        FLastSize = size;
        FLastSizeText = QString::number(size);
    }
    fileFolderList.append(QStringList{status.kind == FileKind::Folder ? kFolderMark : kFileMark,
                                      name, FLastSizeText, FTimeTexts.text(status.lastWriteMs),
                                      FTimeTexts.text(status.creationMs),
                                      FTimeTexts.text(status.lastAccessMs)});
}

} // namespace zentavo
