// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/name_lookahead.h"

#include "engine/run_journal_writer.h"
#include "engine/target_path.h"
#include "platform/existence_check.h"
#include "platform/file_name.h"
#include "platform/heap_reserve.h"

#include <algorithm>

namespace zentavo {

namespace {
// Files per hand-over, and hand-overs computed ahead: enough that the run never waits, few
// enough that a long list never fills memory with plans.
constexpr int kBatchSize = 256;
constexpr size_t kBatchesAhead = 8;
// About what the names of one file take on this thread's heap for the whole run.
constexpr size_t kHeapPerFile = 160;

// Fails the name as a failed action does, so that the file alone fails and the run goes on. The
// preview shows the error in the row of the last action, where it shows the final name, or in a
// row of its own when there is no action.
void refuseName(TNewName& name, const QString& message, bool withSteps) {
    name.Error = message;
    name.NewFileName.clear();
    if (!name.Steps.isEmpty())
        name.Steps.last().Error = message;
    else if (withSteps)
        name.Steps.append({QString(), false, name.Name, message});
}

// Fills in what the run's thread would otherwise work out itself for a file with a step.
// existence: where to ask whether the target exists; none leaves the question to the run.
void prepareExtras(TPlannedName& plan, int fileIndex, const QString& sourcePath,
                   const TPlanExtras& extras, platform::ExistenceCheck* existence) {
    if (plan.Failure || !plan.Name.ok() || plan.Target.isEmpty())
        return;
    if (extras.TargetsExist && existence)
        plan.TargetExists = existence->exists(plan.Target);
    if (plan.Target == sourcePath)
        return;
    if (!extras.JournalIntents && !extras.NativePaths)
        return;
    // Each path is encoded once, for the journal and for the file system alike.
    QByteArray source = platform::encodeFileName(sourcePath);
    QByteArray target = platform::encodeFileName(plan.Target);
    if (extras.JournalIntents)
        plan.JournalIntent = TRunJournalWriter::intentLine(fileIndex + 1, extras.Move, sourcePath,
                                                           plan.Target, source, target);
    if (extras.NativePaths) {
        plan.NativeSource = std::move(source);
        plan.NativeTarget = std::move(target);
    }
}

} // namespace

TPlannedName planName(const TRenamingRules& rules, int fileIndex, const QString& sourcePath,
                      const QString& targetDir, bool withSteps) {
    TPlannedName plan;
    try {
        plan.Name = rules.ComputeNewName(fileIndex, sourcePath, withSteps);
        if (!plan.Name.ok())
            return plan;
        // One odd name in a folder must not end the run for every other file.
        const QString refusal = controlCharacterRefusal(plan.Name.NewFileName, sourcePath);
        if (!refusal.isEmpty())
            refuseName(plan.Name, refusal, withSteps);
        else
            plan.Target = resolveTargetPath(targetDir, plan.Name.NewFileName, sourcePath);
    } catch (...) {
        plan.Failure = std::current_exception();
    }
    return plan;
}

TNameLookahead::TNameLookahead(const TRenamingRules& rules, QStringList files, QString targetDir,
                               bool withSteps, TPlanExtras extras)
    : m_rules(rules), m_files(std::move(files)), m_targetDir(std::move(targetDir)),
      m_withSteps(withSteps), m_extras(extras), m_thread([this] { produce(); }) {}

TNameLookahead::~TNameLookahead() {
    {
        const std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void TNameLookahead::produce() {
    const int count = int(m_files.size());
    // The names made here outlive their batches on the run's thread (its log and lists keep
    // them): room for them all at once spares a step of the heap per page.
    platform::reserveThreadHeap(size_t(count) * kHeapPerFile);
    // Batches handed back are emptied and filled again, so that the room of a batch is not
    // taken anew each time: a block that large would also make the heap sort its small free
    // blocks first.
    std::vector<std::vector<TPlannedName>> emptied;
    platform::ExistenceCheck existence;
    // Whether the run's thread has batches in hand: only then does this thread ask whether the
    // targets exist, and while the run's thread waits for names it asks itself, so that the two
    // threads share the look-ups as their loads allow.
    bool ahead = false;
    for (int start = 0; start < count; start += kBatchSize) {
        const int end = std::min(count, start + kBatchSize);
        std::vector<TPlannedName> batch;
        if (!emptied.empty()) {
            batch = std::move(emptied.back());
            emptied.pop_back();
        }
        batch.reserve(size_t(end - start));
        for (int i = start; i < end; ++i) {
            batch.push_back(planName(m_rules, i, m_files[i], m_targetDir, m_withSteps));
            prepareExtras(batch.back(), i, m_files[i], m_extras, ahead ? &existence : nullptr);
        }
        std::vector<std::vector<TPlannedName>> spent;
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_stop || m_ready.size() < kBatchesAhead; });
        if (m_stop)
            return;
        m_ready.push_back(std::move(batch));
        ahead = m_ready.size() > 1;
        spent.swap(m_spent);
        lock.unlock();
        m_changed.notify_all();
        // The plans of spent are freed here, on this thread, outside the lock.
        for (std::vector<TPlannedName>& plans : spent) {
            plans.clear();
            if (emptied.size() < kBatchesAhead)
                emptied.push_back(std::move(plans));
        }
    }
    {
        const std::lock_guard lock(m_mutex);
        m_finished = true;
    }
    m_changed.notify_all();
}

void TNameLookahead::recycle(std::vector<TPlannedName>&& spent) {
    const std::lock_guard lock(m_mutex);
    // Once the lookahead has finished, what is handed back is freed by the caller after all.
    if (!m_finished)
        m_spent.push_back(std::move(spent));
}

TPlannedName TNameLookahead::next() {
    if (m_taken == m_batch.size()) {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return !m_ready.empty() || m_finished; });
        if (m_ready.empty())
            return {};
        m_batch = std::move(m_ready.front());
        m_ready.pop_front();
        m_taken = 0;
        lock.unlock();
        m_changed.notify_all();
    }
    return std::move(m_batch[m_taken++]);
}

} // namespace zentavo
