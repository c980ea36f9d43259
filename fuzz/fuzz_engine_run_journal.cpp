// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the reader of undo journals, which an undo reads from the user's state
// folder after a crash, a full disk or a hand edit, and to the summary that --runs reads of it.
#include "engine/run_journal.h"
#include "engine/run_journal_format.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const zentavo::TRunJournal journal = zentavo::readRunJournal(bytes);
    // Every mark names a step that was read, and every step is found by its id.
    for (const int id : journal.DoneIds) {
        if (!journal.StepById.contains(id))
            std::abort();
    }
    for (size_t i = 0; i < journal.Steps.size(); ++i) {
        const zentavo::TJournalStep& step = journal.Steps[i];
        if (journal.StepById.value(step.Id, -1) != qsizetype(i) || step.Source.isEmpty() ||
            step.Target.isEmpty())
            std::abort();
        // A path read back is written again as the very same field.
        const auto again = zentavo::journalPath(zentavo::journalPathField(step.Source));
        if (!again || *again != step.Source)
            std::abort();
    }
    if (!journal.Valid && !journal.Steps.empty())
        std::abort();
    return 0;
}
