// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/progress_event.h"
#include "files/string_matrix.h"
#include "files/time_text_cache.h"
#include "platform/date_time_text.h"
#include "platform/file_status.h"

#include <QString>
#include <QStringList>

#include <unordered_set>

namespace zentavo {

enum TFolderScanRange { fsgFile, fsgFolder, fsgBoth };

// Lists the entries of a folder, and optionally of all its subfolders, that match file masks and
// an attribute filter. A scanner object serves one scan (or several in a row); it reads folders by
// their paths and never changes the process's current folder. Links to folders are followed, but
// each real folder is read once per scan, so a tree with a link cycle ends.
class TFileScanner {
public:
    TFileScanner();

    // Scans dir (a caller passes rootDir as dir; the scanner passes subfolders itself). Names are
    // relative to rootDir unless showFullPath. The result goes to list, one line per entry, when
    // a list is given, else to fileFolderList, six strings per entry. A blank dir clears the
    // output; a folder that cannot be read yields nothing and leaves the output as it is.
    void ReadFileNames(const QString& rootDir, const QString& dir, const QString& mask,
                       bool addReadOnly, bool addHidden, bool addSystem, bool addSubDirs,
                       bool showFullPath, bool extraInfo, TFolderScanRange scanRange,
                       QStringList* list, TStringMatrix& fileFolderList);

    const TProgressEvent& OnProgress() const { return FOnProgress; }
    void SetOnProgress(TProgressEvent onProgress) { FOnProgress = std::move(onProgress); }

    // Whether the last scan was cancelled (stays set until the next top-level call).
    bool NeedAbort() const { return FNeedAbort; }
    // The number of entries accepted in the current (or last) scan.
    int Count() const { return FCount; }
    // The full paths of entries the scan would have listed but refused, because their names hold
    // a line break or a tab, which a file list cannot keep (see platform::listEntryRefusal); a
    // refused folder is not read. Cleared by the next top-level call.
    const QStringList& RefusedNames() const { return FRefused; }
    // One message per folder whose listing broke off on a read error, naming the folder and the
    // reason; what was read before the error is listed. Cleared by the next top-level call.
    const QStringList& ListErrors() const { return FListErrors; }

private:
    struct Options {
        bool addReadOnly, addHidden, addSystem, addSubDirs, showFullPath, extraInfo;
        TFolderScanRange scanRange;
    };

    void readFolder(const QString& rootDir, const QString& dir, bool topLevel,
                    const QStringList& maskParts, const Options& options, QStringList* list,
                    TStringMatrix& fileFolderList);
    void emitEntry(const QString& name, const platform::FileStatus& status, const Options& options,
                   QStringList* list, TStringMatrix& fileFolderList);

    TProgressEvent FOnProgress;
    bool FNeedAbort = false;
    int FCount = 0;
    QStringList FRefused;
    QStringList FListErrors;
    std::unordered_set<platform::FolderId> FVisited;
    TimeTextCache FTimeTexts;
    qint64 FLastSize = 0;
    QString FLastSizeText;
    platform::DateTimeTextFormatter FSortableTime;
};

// The line of an entry in the list form with the sortable prefix: "0" for a folder or "1" for a
// file, creation, last-write and last-access time as local "yyyymmddhhnnsszzz", the size with at
// least 15 digits, then the name. Sorting such lines as text puts folders first, then orders by
// creation time. A negative size is written as 0.
QString sortableEntryLine(const QString& name, const platform::FileStatus& status,
                          platform::DateTimeTextFormatter& sortableTime);

} // namespace zentavo
