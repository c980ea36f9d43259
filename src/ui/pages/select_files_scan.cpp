// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pages/select_files_scan.h"

#include "files/file_rows.h"
#include "files/file_scanner.h"
#include "grid/string_grid.h"
#include "platform/file_name.h"
#include "platform/file_status.h"
#include "platform/paths.h"
#include "ui/pages/file_grid_columns.h"
#include "ui/pages/worker_run.h"

#include <thread>

namespace zentavo::ui {

namespace {

// The scanner's entries are kind, name, size, last-write, creation and last-access time.
enum TScanEntry { seKind, seName, seSize, seLastWrite, seCreated };

QStringList gridRowOfEntry(const QStringList& entry) {
    const QString& name = entry.at(seName);
    return {name, entry.at(seLastWrite), fileTypeText(name), entry.at(seSize), entry.at(seCreated)};
}

TProgressEvent progressInto(TWorkerProgress& progress) {
    return [&progress](QObject*, int, int fileCount, const QString& name, const QString&,
                       bool& cancel) {
        progress.Count = fileCount;
        progress.SetName(name);
        if (progress.Cancel)
            cancel = true;
    };
}

} // namespace

void setFileGridSorting(TktStringGrid& grid, std::function<bool()> naturalNames) {
    grid.IgnoreObjectsOnSorting = true;
    grid.OnGetColFormat = [naturalNames = std::move(naturalNames)](int col, TSortStyle& style,
                                                                   QString&, QString&) {
        style = fileGridSortStyle(col, naturalNames());
    };
}

void replaceGridRows(TktStringGrid& grid, std::vector<QStringList> rows) {
    // The texts are shared: holding a copy of each old row leaves the grid only references to
    // drop, and the copies are released elsewhere.
    constexpr int kReleasedHere = 5000;
    std::vector<QStringList> old;
    if (grid.RowCount() > kReleasedHere) {
        old.reserve(size_t(grid.RowCount() - 1));
        for (int row = 1; row < grid.RowCount(); ++row)
            old.push_back(grid.Rows(row));
    }
    grid.SetDataRows(std::move(rows));
    releaseOffWindowThread(std::move(old));
}

void releaseOffWindowThread(std::vector<QStringList> rows) {
    if (!rows.empty())
        std::thread([released = std::move(rows)]() mutable { released.clear(); }).detach();
}

QString listPathKey(const QString& path) {
    return platform::pathCaseSensitivity() == Qt::CaseSensitive ? path : path.toCaseFolded();
}

std::vector<QStringList> scanFileGridRows(const QString& folder, const QString& mask, bool subDirs,
                                          const TktGridSortItems& sortKeys, bool naturalNames,
                                          TWorkerProgress& progress, TListProblems& problems) {
    TFileScanner scanner;
    scanner.SetOnProgress(progressInto(progress));
    TStringMatrix found;
    const QString trimmed = mask.trimmed();
    scanner.ReadFileNames(folder, folder, trimmed.isEmpty() ? QStringLiteral("*.*") : trimmed, true,
                          false, false, subDirs, false, true, fsgFile, nullptr, found);
    problems.Append(scanner.RefusedNames(), scanner.ListErrors());
    std::vector<QStringList> rows;
    rows.reserve(size_t(found.size()));
    for (const QStringList& entry : std::as_const(found))
        rows.push_back(gridRowOfEntry(entry));
    found.clear();
    if (sortKeys.isEmpty() || rows.size() < 2)
        return rows;
    // Sorted here, off the window thread, by a grid of the same rules as the shown one.
    TktStringGrid sorter(fgcCount);
    setFileGridSorting(sorter, [naturalNames] { return naturalNames; });
    sorter.SetDataRows(std::move(rows));
    sorter.SortBy(sortKeys);
    rows.clear();
    rows.reserve(size_t(sorter.RowCount() - 1));
    for (int row = 1; row < sorter.RowCount(); ++row)
        rows.push_back(sorter.Rows(row));
    return rows;
}

TDroppedFiles droppedFileRows(const QStringList& names, QSet<QString> listed,
                              TWorkerProgress& progress) {
    TDroppedFiles dropped;
    const auto add = [&](const QString& path, QStringList row) {
        if (listed.contains(listPathKey(path)))
            return;
        listed.insert(listPathKey(path));
        dropped.Paths.append(path);
        dropped.Rows.push_back(std::move(row));
        progress.Count = int(dropped.Paths.size());
    };
    TFileRowReader reader;
    TFileScanner scanner;
    TStringMatrix found;
    for (const QString& name : names) {
        if (progress.Cancel)
            break;
        if (!platform::listEntryRefusal(name).isEmpty()) {
            dropped.Problems.Refused.append(name);
            continue;
        }
        const platform::FileStatus status = platform::fileStatus(name);
        if (status.kind == platform::FileKind::File) {
            progress.SetName(name);
            add(name, reader.Row(name));
        } else if (status.kind == platform::FileKind::Folder) {
            const QString folder = platform::excludeTrailingDelimiter(name);
            const int before = int(dropped.Paths.size());
            scanner.SetOnProgress([&](QObject*, int, int fileCount, const QString& last,
                                      const QString&, bool& cancel) {
                progress.Count = before + fileCount;
                progress.SetName(last);
                if (progress.Cancel)
                    cancel = true;
            });
            scanner.ReadFileNames(folder, folder, QStringLiteral("*.*"), false, false, false, true,
                                  true, true, fsgFile, nullptr, found);
            dropped.Problems.Append(scanner.RefusedNames(), scanner.ListErrors());
            for (const QStringList& entry : std::as_const(found))
                add(entry.at(seName), gridRowOfEntry(entry));
            found.clear();
        }
    }
    return dropped;
}

} // namespace zentavo::ui
