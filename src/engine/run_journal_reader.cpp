// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/run_journal.h"

#include "engine/run_journal_format.h"

#include <limits>

namespace zentavo {

namespace {

// A step id or a count: a decimal number from 0 to INT_MAX without sign or blanks.
bool readNumber(QByteArrayView field, int& out) {
    // Ten digits are enough for INT_MAX, and capping the length keeps the qint64 sum from
    // overflowing before the range check.
    if (field.isEmpty() || field.size() > 10)
        return false;
    qint64 value = 0;
    for (const char c : field) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    // For example, "2147483648" has ten digits but is above INT_MAX, so it is rejected.
    if (value > std::numeric_limits<int>::max())
        return false;
    out = int(value);
    return true;
}

// Applies each checked line's fields to the journal; m_done and m_notDone track done marks so that
// finish can drop those that a later X mark withdrew.
class JournalReader {
public:
    explicit JournalReader(TRunJournal& journal) : m_journal(journal) {}

    // Whether the line was understood.
    bool read(const TJournalFields& f) {
        // The caller passes only non-empty field lists, so f[0] always exists.
        const QByteArrayView kind = f[0];
        if (f.size() == 5 && kind == "S")
            return step(f);
        // Two fields are a bare mark; "D" with three fields is a copy mark carrying its identity.
        if (f.size() == 2 && (kind == "D" || kind == "U" || kind == "R" || kind == "B" ||
                              kind == "L" || kind == "X"))
            return mark(kind[0], f[1]);
        if (f.size() == 3 && kind == "D")
            return copyMade(f[1], f[2]);
        if (f.size() == 2 && (kind == "F" || kind == "RF")) {
            const auto path = journalPath(f[1]);
            if (!path || path->isEmpty())
                return false;
            (kind == "F" ? m_journal.Folders : m_journal.RemovedFolders) << *path;
            return true;
        }
        if (f.size() == 2 && kind == "started") {
            m_journal.Started = QString::fromUtf8(f[1]);
            return true;
        }
        if (f.size() == 2 && kind == "project") {
            const auto path = journalPath(f[1]);
            // An unreadable project field leaves Project empty and reports the line.
            m_journal.Project = path.value_or(QString());
            return path.has_value();
        }
        if (f.size() == 2 && kind == "action" && (f[1] == "move" || f[1] == "copy")) {
            m_journal.Moving = f[1] == "move";
            return true;
        }
        if (f.size() == 2 && kind == "files")
            return readNumber(f[1], m_journal.FileCount);
        if (f.size() == 2 && kind == "end") {
            m_journal.Ended = true;
            return true;
        }
        // A finished undo overrides an earlier partial one, so state() reports Undone.
        if (f.size() == 2 && kind == "undone") {
            m_journal.UndoFinished = true;
            m_journal.UndoPartial = false;
            return true;
        }
        // The count of steps left is checked as a number but not kept.
        if (f.size() == 3 && kind == "partial") {
            int left = 0;
            m_journal.UndoPartial = readNumber(f[1], left);
            return m_journal.UndoPartial;
        }
        return false;
    }

private:
    bool step(const TJournalFields& f) {
        TJournalStep step;
        // A repeated step id is rejected, so StepById keeps the position of the first step with
        // that id.
        if (!readNumber(f[1], step.Id) || (f[2] != "M" && f[2] != "C") ||
            m_journal.StepById.contains(step.Id))
            return false;
        step.Move = f[2] == "M";
        const auto source = journalPath(f[3]);
        // The target may be a name alone, resolved in the source's folder, so it can be read only
        // after the source.
        const auto target = source ? journalTarget(*source, f[4]) : std::nullopt;
        if (!source || !target || source->isEmpty() || target->isEmpty())
            return false;
        step.Source = *source;
        step.Target = *target;
        // The position is taken before push_back, so it is the index the step is about to occupy.
        m_journal.StepById.insert(step.Id, qsizetype(m_journal.Steps.size()));
        m_journal.Steps.push_back(std::move(step));
        return true;
    }

    // A copy done, with the identity it had when made.
    bool copyMade(QByteArrayView idField, QByteArrayView identityField) {
        int id = 0;
        const auto identity = platform::parseFileIdentity(identityField);
        // The identity is stored only when the identity, the id and the done mark are all
        // accepted.
        if (!identity || !readNumber(idField, id) || !mark('D', idField))
            return false;
        m_journal.CopyIdentities.insert(id, *identity);
        return true;
    }

    bool mark(char kind, QByteArrayView field) {
        int id = 0;
        // A mark for an id with no earlier S line is rejected, so every step must be intended
        // before it is marked.
        if (!readNumber(field, id) || !m_journal.StepById.contains(id))
            return false;
        switch (kind) {
        case 'U':
            m_journal.UndoneIds.insert(id, true);
            // Once a step is confirmed as taken back, it is no longer pending.
            m_journal.PendingBackIds.remove(id);
            return true;
        case 'B':
            m_journal.PendingBackIds.insert(id, true);
            return true;
        case 'L':
            m_journal.PendingBackIds.remove(id);
            return true;
        case 'R':
            m_journal.ReplacedIds.insert(id, true);
            return true;
        case 'X':
            // X is accepted only for an id currently marked done.
            if (!m_done.remove(id))
                return false;
            m_notDone.insert(id, true);
            return true;
        default:
            break;
        }
        // Only D reaches this point; a second done mark for the same id is rejected.
        if (m_done.contains(id))
            return false;
        m_done.insert(id, true);
        m_journal.DoneIds.push_back(id);
        return true;
    }

public:
    // Drops the marks of steps that were marked done ahead and then did not get done.
    void finish() {
        if (m_notDone.isEmpty())
            return;
        // DoneIds is filtered once here, after every line has been read, since an X can come long
        // after its D.
        std::erase_if(m_journal.DoneIds, [this](int id) { return m_notDone.contains(id); });
        for (auto it = m_notDone.cbegin(); it != m_notDone.cend(); ++it)
            m_journal.CopyIdentities.remove(it.key());
    }

private:
    TRunJournal& m_journal;
    QHash<int, bool> m_done;
    QHash<int, bool> m_notDone;
};

} // namespace

TRunJournal readRunJournal(QByteArrayView bytes) {
    TRunJournal journal;
    JournalReader reader(journal);
    qsizetype start = 0;
    int number = 0;
    bool headerSeen = false;
    // Each pass reads one line; number counts lines from 1 for the messages.
    while (start < bytes.size()) {
        ++number;
        const qsizetype end = bytes.indexOf('\n', start);
        // Trailing bytes with no line feed are reported as cut short; everything read before them
        // is kept.
        if (end < 0) {
            journal.Problems << QStringLiteral("Line %1 is cut short.").arg(number);
            break;
        }
        const auto fields = journalFields(bytes.sliced(start, end - start));
        start = end + 1;
        // The first line must be the heading. For example, version 3 is accepted and 4 is not;
        // Version keeps whatever number was parsed even when it is out of range.
        if (!headerSeen) {
            int version = 0;
            headerSeen = fields && fields->size() == 2 && fields->at(0) == kJournalMagic &&
                         readNumber(fields->at(1), version) && version >= kJournalOldestVersion &&
                         version <= kJournalVersion;
            journal.Version = version;
            if (!headerSeen) {
                journal.Problems << QStringLiteral("Line %1 is no journal heading.").arg(number);
                break;
            }
            continue;
        }
        // A bad line is reported and skipped, and reading goes on with the next.
        if (!fields || fields->isEmpty() || !reader.read(*fields))
            journal.Problems << QStringLiteral("Line %1 cannot be read.").arg(number);
    }
    reader.finish();
    journal.Valid = headerSeen;
    // Empty input never enters the loop, so it would otherwise produce no problem at all.
    if (!headerSeen && journal.Problems.isEmpty())
        journal.Problems << QStringLiteral("The journal is empty.");
    return journal;
}

QString journalStateText(TJournalState state) {
    switch (state) {
    case TJournalState::Done:
        return QStringLiteral("done");
    case TJournalState::Undone:
        return QStringLiteral("undone");
    case TJournalState::PartlyUndone:
        return QStringLiteral("partly undone");
    case TJournalState::Interrupted:
        // Interrupted falls through to the return after the switch, which also covers any value
        // outside the enum.
        break;
    }
    return QStringLiteral("interrupted");
}

} // namespace zentavo
