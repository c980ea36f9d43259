// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

// The loop shared by the test run, the real run and the unattended run: every file of the list
// gets its new name, and in a real run is copied or moved there, with log entries, the extended
// log line and the undo record of each file processed.
namespace zentavo {

class TZentavoProject;
class TLogStream;

// File no, source file name, action, target file name, error or warning.
using TPreviewRow = std::array<QString, 5>;

enum class TOverwriteAnswer { Yes, No, Cancel };

// The run's progress callback: sets cancel to end the run.
using TRunProgress = std::function<void(int index, int fileCount, const QString& source,
                                        const QString& target, bool isTest, bool& cancel)>;

struct TRunOptions {
    bool Interactive = false;
    bool Test = false;
    bool ScreenLogIsXml = false;
    TLogStream* LogFile = nullptr; // already opened (unattended run); else the loop opens its own
    std::vector<TPreviewRow>* PreviewRows = nullptr;
    // Test runs: takes each preview row, in order, as soon as nothing later can change it (a
    // file that waits for another to move away keeps its rows, and those after them, until that
    // one is settled), so that a long list never holds all its rows at once. Rows go here
    // instead of to PreviewRows.
    std::function<void(TPreviewRow& row)> PreviewSink;
    QStringList* ScreenLog = nullptr;
    TRunProgress OnProgress;
    // The overwrite question of interactive runs; no question means Yes.
    std::function<TOverwriteAnswer(const QString& target)> AskOverwrite;
    // The clock of the start and finish entries; the local time when not set.
    std::function<QDateTime()> Now;
    // Called right before a file is copied or moved, so a test can make the world change.
    std::function<void(const QString& source, const QString& target)> BeforeFileOperation;
    // Where a real run writes its undo journal; the user's journal folder when empty.
    QString JournalFolder;
    // Told the journal's path once a real run has created it, so that a caller knows it also when
    // the run ends by an error.
    std::function<void(const QString& journal)> JournalOpened;
};

// A file a run left as it was.
struct TLeftOutFile {
    QString Source;
    QString Error; // why it failed; empty for a file skipped because its target was taken
};

// How many of the files left out a run names in its result; the log names every one.
inline constexpr int kLeftOutNamed = 15;

struct TRunResult {
    int ProcessedCount = 0;
    int SkippedCount = 0; // files left as they were because their target was taken
    int FailedCount = 0;  // files whose actions, folder creation, copy or move failed
    // The first kLeftOutNamed of the files skipped or failed, in the order the run met them.
    std::vector<TLeftOutFile> LeftOut;
    QString CurrentError;
    QString FirstError;          // the run's first error, for a report that names one reason
    bool LogOpenFailed = false;  // a log could not be opened: no file was processed
    bool ClosingWritten = false; // the finish entry and the closing lines were written
    QString JournalPath;         // the undo journal of a real run that began
};

// Runs the project's actions over its file list. Per-file failures (a new name holding a control
// character among them) become log entries; throws EngineError for any other new name that is no
// valid path, a log that cannot be written or an extended-log script that cannot be evaluated
// (the log files are then closed without their closing lines).
TRunResult RunLoop(TZentavoProject& project, const TRunOptions& options);

// "File '%s' has already been written by this run." Never fails.
QString writtenTwiceError(const QString& target);

} // namespace zentavo
