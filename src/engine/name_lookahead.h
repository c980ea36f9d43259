// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/renaming_rules.h"

#include <QString>
#include <QStringList>

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// A run spends most of its time waiting on the file system, one file after the other. Names that
// depend on nothing the run changes before their file's turn can be worked out meanwhile on
// another processor: the lookahead computes them in list order, a bounded number of files ahead
// of the run.
namespace zentavo {

// A file's new name and where it goes.
struct TPlannedName {
    TNewName Name;
    QString Target;             // set when the name is valid and its target path could be formed
    std::exception_ptr Failure; // what forming the target path threw (an invalid path)
    // Prepared by a lookahead for a real run (see TPlanExtras); empty otherwise.
    QByteArray JournalIntent; // the journal's line of the step, when the file has one
    QByteArray NativeSource;  // the source and target paths as the file system takes them
    QByteArray NativeTarget;
    // Whether the target path existed when the lookahead asked (see TPlanExtras); unknown when it
    // did not ask.
    std::optional<bool> TargetExists;
};

// What a lookahead prepares for a real run beyond the names, so that the run's own thread, busy
// with the file system, only hands it on.
struct TPlanExtras {
    bool JournalIntents = false; // the journal's intent line of each file that has a step
    bool Move = false;           // the steps move their files (else they copy them)
    bool NativePaths = false;    // the encoded source and target of each file that has a step
    // Whether each target exists, asked ahead while the run's thread has batches in hand (the run
    // asks for the others itself): only for a test run, which changes nothing on disk.
    bool TargetsExist = false;
};

// The plan of the file at the 0-based position with the given source path: its new name and,
// when that succeeded, its target path. A new name with a control character is the file's own
// error (Name.Error, also on the last step). Never throws: a failure is kept in the plan.
TPlannedName planName(const TRenamingRules& rules, int fileIndex, const QString& sourcePath,
                      const QString& targetDir, bool withSteps);

class TNameLookahead {
public:
    // Starts computing the plans of the files in order on a thread of its own. What the rules
    // read must not change before each file's turn (rules that read the files only fit runs that
    // never replace a later file first), and the rules must outlive the lookahead. Throws
    // std::system_error when no thread can be started.
    TNameLookahead(const TRenamingRules& rules, QStringList files, QString targetDir,
                   bool withSteps, TPlanExtras extras = {});
    // Stops computing, also in the middle of the list.
    ~TNameLookahead();
    TNameLookahead(const TNameLookahead&) = delete;
    TNameLookahead& operator=(const TNameLookahead&) = delete;

    // The plan of the next file of the list; waits until it is computed. Past the end of the
    // list it gives an empty plan.
    TPlannedName next();
    // Plans the caller is done with: they are freed on the lookahead's thread, where they were
    // made, which spares the caller's thread the work and the allocator's cross-thread locking.
    void recycle(std::vector<TPlannedName>&& spent);

private:
    void produce();

    const TRenamingRules& m_rules;
    const QStringList m_files;
    const QString m_targetDir;
    const bool m_withSteps;
    const TPlanExtras m_extras;

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::vector<TPlannedName>> m_ready;  // whole batches, in list order
    std::vector<std::vector<TPlannedName>> m_spent; // handed back, to be freed here
    bool m_stop = false;
    bool m_finished = false;

    std::vector<TPlannedName> m_batch; // the batch being handed out
    size_t m_taken = 0;
    std::thread m_thread; // last: starts once everything above is in place
};

} // namespace zentavo
