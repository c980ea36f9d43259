// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/scan_rows.h"

#include "files/file_rows.h"
#include "files/file_scanner.h"
#include "platform/file_name.h"
#include "platform/file_status.h"
#include "platform/paths.h"
#include "project/list_edits.h"

namespace zentavo {

namespace {

// The scanner's entries are kind, name, size, last-write, creation and last-access time.
enum TScanEntry { seKind, seName, seSize, seLastWrite, seCreated };

// Builds one list row from a scanner entry by reordering it into name, last-write time, type text,
// size and creation time. The type is worked out from the name, and the kind is dropped. The entry
// must hold at least five strings, because every index up to seCreated is read with at().
QStringList rowOfEntry(const QStringList& entry) {
    const QString& name = entry.at(seName);
    return {name, entry.at(seLastWrite), fileTypeText(name), entry.at(seSize), entry.at(seCreated)};
}

} // namespace

std::vector<QStringList> scanFolderRows(const QString& folder, const QString& mask, bool subDirs,
                                        const TProgressEvent& progress, TListProblems& problems) {
    TFileScanner scanner;
    scanner.SetOnProgress(progress);
    TStringMatrix found;
    // A mask that is blank or only whitespace scans as "*.*". Any other mask is trimmed before
    // use, so " *.txt " matches like "*.txt".
    const QString trimmed = mask.trimmed();
    scanner.ReadFileNames(folder, folder, trimmed.isEmpty() ? QStringLiteral("*.*") : trimmed, true,
                          false, false, subDirs, false, true, fsgFile, nullptr, found);
    // Problems are appended even after a cancel, so a partial scan still reports the names it
    // refused and the folders whose listing broke off.
    problems.Append(scanner.RefusedNames(), scanner.ListErrors());
    std::vector<QStringList> rows;
    rows.reserve(size_t(found.size()));
    for (const QStringList& entry : std::as_const(found))
        rows.push_back(rowOfEntry(entry));
    return rows;
}

// listed is taken by value. The keys inserted here never reach the caller's set, and they also
// catch a name that is dropped twice or found again inside a dropped folder.
TDroppedFiles droppedFileRows(const QStringList& names, QSet<QString> listed,
                              const TProgressEvent& progress) {
    TDroppedFiles dropped;
    // A cancel can be set through the caller's progress callback while report runs. It is checked
    // before each dropped name and forwarded to the folder scanner through stop.
    bool cancel = false;
    const auto report = [&](int count, const QString& name) {
        if (progress)
            progress(nullptr, -1, count, name, QString(), cancel);
    };
    // Paths and Rows grow together, so index i of one belongs to index i of the other. A path
    // whose key is already present adds to neither.
    const auto add = [&](const QString& path, QStringList row) {
        QString key = listEntryKey(path);
        if (listed.contains(key))
            return;
        listed.insert(std::move(key));
        dropped.Paths.append(path);
        dropped.Rows.push_back(std::move(row));
    };
    TFileRowReader reader;
    TFileScanner scanner;
    TStringMatrix found;
    for (const QString& name : names) {
        if (cancel)
            break;
        // A refused name is recorded and never looked up on disk.
        if (!platform::listEntryRefusal(name).isEmpty()) {
            dropped.Problems.Refused.append(name);
            continue;
        }
        const platform::FileStatus status = platform::fileStatus(name);
        if (status.kind == platform::FileKind::File) {
            add(name, reader.Row(name));
            // After a skipped duplicate the reported count stays where it was, because it is the
            // number of paths added so far.
            report(int(dropped.Paths.size()), name);
        } else if (status.kind == platform::FileKind::Folder) {
            const QString folder = platform::excludeTrailingDelimiter(name);
            // The scanner counts only the files of the current folder, so this offset keeps the
            // progress running across the drop. With 3 paths already added and a scanner count of
            // 5, the report shows 8. The files are not yet filtered for duplicates at this point.
            const int before = int(dropped.Paths.size());
            scanner.SetOnProgress(
                [&](QObject*, int, int fileCount, const QString& last, const QString&, bool& stop) {
                    report(before + fileCount, last);
                    stop = cancel;
                });
            scanner.ReadFileNames(folder, folder, QStringLiteral("*.*"), false, false, false, true,
                                  true, true, fsgFile, nullptr, found);
            dropped.Problems.Append(scanner.RefusedNames(), scanner.ListErrors());
            // The entries are added only after the whole folder is scanned, each under the name
            // the scanner gives in seName, and duplicates are filtered here.
            for (const QStringList& entry : std::as_const(found))
                add(entry.at(seName), rowOfEntry(entry));
            // found is reused for every dropped folder, so each folder's scan starts from an empty
            // matrix.
            found.clear();
        }
    }
    return dropped;
}

} // namespace zentavo
