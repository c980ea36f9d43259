// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/journal_undo.h"

#include "engine/engine_error.h"
#include "engine/name_table.h"
#include "engine/run_journal.h"
#include "engine/run_journal_writer.h"
#include "platform/file_identity.h"
#include "platform/file_ops.h"

#include <QHash>

#include <bitset>
#include <deque>
#include <vector>

namespace zentavo {

namespace {

// The steps whose marks of intent go to the journal in one write.
constexpr std::size_t kGroupSize = 256;

// The file names a group of steps touches, as bits of their hashes with letter case folded: a
// name met twice always shows as touched, and a name never met shows so now and then, which only
// ends a group early.
class TouchedNames {
public:
    // Adds both names of the step; false, adding nothing, when either may be touched already.
    bool add(const TJournalStep& s) {
        const std::size_t source = bitOf(s.Source), target = bitOf(s.Target);
        if (m_bits.test(source) || m_bits.test(target))
            return false;
        m_bits.set(source);
        m_bits.set(target);
        return true;
    }
    void clear() { m_bits.reset(); }

private:
    static constexpr std::size_t kBits = std::size_t(1) << 15;

    // Only the name after the last slash counts, and of a long name its last sixteen units: the
    // same name in two folders, or two names that end alike, are false alarms. ASCII letters are
    // folded here, other units by Qt's table.
    static std::size_t bitOf(const QString& path) {
        constexpr qsizetype kUnits = 16;
        const char16_t* units = QStringView(path).utf16();
        char16_t folded[kUnits];
        qsizetype n = 0;
        for (qsizetype i = path.size() - 1; i >= 0 && n < kUnits && units[i] != u'/'; --i, ++n) {
            const char16_t u = units[i];
            folded[n] = u >= 0x80                ? char16_t(QChar::toCaseFolded(u))
                        : u >= u'A' && u <= u'Z' ? char16_t(u + (u'a' - u'A'))
                                                 : u;
        }
        return std::size_t(nameHash(QStringView(folded, n))) & (kBits - 1);
    }

    std::bitset<kBits> m_bits;
};

class JournalUndo {
public:
    JournalUndo(TRunJournal& journal, TRunJournalWriter& writer, TJournalUndoResult& result,
                const TJournalUndoOptions& options)
        : m_journal(journal), m_writer(writer), m_result(result), m_options(options) {}

    void run() {
        settlePending();
        if (!m_journal.Ended)
            undoUnmarked();
        undoMarkedSteps();
        removeFolders();
    }

private:
    const TJournalStep& step(int id) const {
        return m_journal.Steps[size_t(m_journal.StepById.value(id))];
    }

    void undone(int id) {
        m_journal.UndoneIds.insert(id, true);
        m_writer.undone(id);
        ++m_result.UndoneCount;
    }

    void leave(int id, const QString& reason) {
        m_writer.left(id);
        m_result.Left << reason;
    }

    // Does the file operation between two points where a test may stop the undo.
    template <typename Operation> auto operate(Operation operation) {
        if (m_options.FileOperationPoint)
            m_options.FileOperationPoint();
        const auto result = operation();
        if (m_options.FileOperationPoint)
            m_options.FileOperationPoint();
        return result;
    }

    // Whether the disk shows the step taken back: the copy gone, or the file at its old name and
    // not at its new one. Only asked of the steps of the group an undo may have stopped in: each
    // rename or deletion is either done or not begun, and no other step of the group touched the
    // step's names.
    static bool takenBack(const TJournalStep& s) {
        return !platform::pathExists(s.Target) && (!s.Move || platform::pathExists(s.Source));
    }

    // The steps an earlier undo wrote it was about to take back, without a mark after.
    void settlePending() {
        for (auto it = m_journal.PendingBackIds.cbegin(); it != m_journal.PendingBackIds.cend();
             ++it) {
            if (!m_journal.UndoneIds.contains(it.key()) && takenBack(step(it.key())))
                undone(it.key());
        }
    }

    // The file at the step's target goes back to its source name, never over another file. A
    // name taken by the same file spelled otherwise (a change of letter case on a file system
    // that folds case) is looked into only when the rename meets it, so the common step costs one
    // rename.
    bool moveBack(const TJournalStep& s) {
        platform::FileOpResult done =
            operate([&] { return platform::moveFile(s.Target, s.Source, false); });
        if (done == platform::FileOpResult::TargetExists &&
            platform::isCaseOnlyRename(s.Target, s.Source))
            done = operate([&] { return platform::moveFile(s.Target, s.Source, true); });
        if (done == platform::FileOpResult::Done) {
            undone(s.Id);
            return true;
        }
        if (!platform::pathExists(s.Target))
            leave(s.Id, QStringLiteral("'%1' is missing: it was deleted or moved after the run.")
                            .arg(s.Target));
        else
            leave(s.Id, QStringLiteral("Unable to rename file\r\n'%1'.").arg(s.Target));
        return false;
    }

    void deleteCopy(const TJournalStep& s) {
        if (operate([&] { return platform::deleteFile(s.Target); }))
            undone(s.Id);
        else
            leave(s.Id, QStringLiteral("Unable to delete file\r\n'%1'.").arg(s.Target));
    }

    void keep(const TJournalStep& s) {
        leave(s.Id, QStringLiteral("'%1' was kept: changed since the run.").arg(s.Target));
    }

    // Whether the file at the copy's target is the copy the run made, unchanged: its identity as
    // the journal recorded it; for journals without one, its bytes equal the source's, so that
    // deleting it loses nothing.
    bool isOwnCopy(const TJournalStep& s) const {
        if (m_journal.CopyIdentities.contains(s.Id))
            return platform::fileIdentity(s.Target) == m_journal.CopyIdentities.value(s.Id);
        return m_journal.Version < 3 && platform::sameContent(s.Target, s.Source);
    }

    // The steps marked done, from the last to the first, in groups in which no two steps touch the
    // same name. The marks that a group's steps are about to be taken back reach the system in
    // one write before the first of them is touched; an undo stopped inside a group then finds
    // each of its steps either taken back or not begun, and as no other step of the group touched
    // that step's names, the disk tells which, step by step.
    void undoMarkedSteps() {
        std::vector<const TJournalStep*> group;
        group.reserve(kGroupSize);
        TouchedNames touched;
        const auto takeBack = [&] {
            for (const TJournalStep* s : group)
                m_writer.backIntent(s->Id);
            m_writer.handOver();
            for (const TJournalStep* s : group)
                undoMarked(*s);
            group.clear();
            touched.clear();
        };
        for (auto it = m_journal.DoneIds.crbegin(); it != m_journal.DoneIds.crend(); ++it) {
            if (m_journal.UndoneIds.contains(*it))
                continue;
            const TJournalStep& s = step(*it);
            if (group.size() == kGroupSize || !touched.add(s)) {
                takeBack();
                touched.add(s);
            }
            group.push_back(&s);
        }
        takeBack();
    }

    // A step marked done, whose mark of intent is handed to the system already.
    void undoMarked(const TJournalStep& s) {
        if (s.Move) {
            // Journals before marks of intent: an undo that stopped before its mark reached the
            // disk left the file back already.
            if (m_journal.Version < 3 && !platform::pathExists(s.Target) &&
                platform::pathExists(s.Source))
                undone(s.Id);
            else
                moveBack(s);
            return;
        }
        const bool targetThere = platform::pathExists(s.Target);
        if (!targetThere) {
            // The copy is gone: nothing of the run is left to take back.
            undone(s.Id);
        } else if (!platform::pathExists(s.Source) ||
                   platform::sameExistingFile(s.Target, s.Source)) {
            // The only copy of its bytes, or a change of letter case made by renaming: it goes
            // back to the source's name.
            moveBack(s);
        } else if (isOwnCopy(s)) {
            deleteCopy(s);
        } else {
            keep(s);
        }
    }

    // A copy of an interrupted run without a mark was never named: a copy's mark reaches the
    // journal before the copy gets its name. Journals before that leave a doubt, which is told.
    void undoUnmarkedCopy(const TJournalStep& s) {
        if (m_journal.Version >= 3 || !platform::pathExists(s.Target) ||
            platform::sameExistingFile(s.Target, s.Source) ||
            !platform::sameContent(s.Target, s.Source))
            return;
        leave(s.Id,
              QStringLiteral("'%1' may be a copy the run made before it stopped; it was kept.")
                  .arg(s.Target));
    }

    // The steps of an interrupted run without a mark were taken after every marked one. A step
    // whose source is gone and whose target is there was done; one whose source is there was
    // not, unless another step of the run moved a file onto its source afterwards: such a step
    // is looked at again once that file has gone back.
    void undoUnmarked() {
        QHash<int, bool> marked;
        for (const int id : m_journal.DoneIds)
            marked.insert(id, true);
        std::deque<int> ready;
        QMultiHash<QString, int> waitingOnSource;
        const auto classify = [&](const TJournalStep& s) {
            const bool sourceThere = platform::pathExists(s.Source);
            const bool targetThere = platform::pathExists(s.Target);
            if (!sourceThere && targetThere)
                ready.push_back(s.Id);
            else if (sourceThere && targetThere)
                waitingOnSource.insert(s.Source, s.Id);
            else if (!sourceThere)
                leave(s.Id,
                      QStringLiteral("Neither '%1' nor '%2' exists.").arg(s.Source, s.Target));
        };
        for (const TJournalStep& s : m_journal.Steps) {
            if (marked.contains(s.Id) || m_journal.UndoneIds.contains(s.Id) ||
                m_journal.ReplacedIds.contains(s.Id))
                continue;
            if (s.Move)
                classify(s);
            else
                undoUnmarkedCopy(s);
        }
        while (!ready.empty()) {
            const TJournalStep& s = step(ready.front());
            ready.pop_front();
            if (platform::pathExists(s.Source) || !platform::pathExists(s.Target))
                continue;
            m_writer.backIntent(s.Id);
            m_writer.handOver();
            if (!moveBack(s))
                continue;
            // The target's name is free again: a step whose source it was may now show as done.
            const QList<int> waiting = waitingOnSource.values(s.Target);
            waitingOnSource.remove(s.Target);
            for (const int id : waiting)
                classify(step(id));
        }
    }

    void removeFolders() {
        for (qsizetype i = m_journal.Folders.size() - 1; i >= 0; --i) {
            const QString& folder = m_journal.Folders[i];
            if (m_journal.RemovedFolders.contains(folder) || !platform::pathExists(folder))
                continue;
            if (operate([&] { return platform::removeFolder(folder); }))
                m_writer.folderRemoved(folder);
            else
                m_result.Left << QStringLiteral("Unable to delete folder\r\n'%1'.").arg(folder);
        }
    }

    TRunJournal& m_journal;
    TRunJournalWriter& m_writer;
    TJournalUndoResult& m_result;
    const TJournalUndoOptions& m_options;
};

} // namespace

TJournalUndoResult UndoRunJournal(const QString& journalPath, const TJournalUndoOptions& options) {
    TJournalUndoResult result;
    // The journal is held before it is read, so that a run still writing it, or another undo,
    // is turned away rather than raced; the writer lets it go when it goes out of scope.
    TRunJournalWriter writer;
    try {
        writer.reopen(journalPath);
        TRunJournal journal = readRunJournal(writer.readAll());
        result.Problems = journal.Problems;
        if (!journal.Valid) {
            result.Error = QStringLiteral("'%1' is no undo journal.").arg(journalPath);
            return result;
        }
        if (journal.state() == TJournalState::Undone)
            return result;
        JournalUndo(journal, writer, result, options).run();
        if (result.leftCount() == 0)
            writer.finishUndo();
        else
            writer.finishPartialUndo(result.leftCount());
    } catch (const EngineError& e) {
        result.Error = e.message();
        writer.abandon();
    }
    return result;
}

QString undoReport(const TJournalUndoResult& result, int shown) {
    if (!result.Error.isEmpty())
        return result.Error;
    if (result.complete())
        return QString();
    const QStringList all = result.Left + result.Problems;
    QString report =
        (result.leftCount() == 1 ? QStringLiteral("1 step of the run could not be taken back:")
                                 : QStringLiteral("%1 steps of the run could not be taken back:")
                                       .arg(result.leftCount()));
    for (qsizetype i = 0; i < all.size() && i < shown; ++i)
        report += QStringLiteral("\r\n") +
                  QString(all[i]).replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    if (all.size() > shown)
        report += QStringLiteral("\r\n... and %1 more.").arg(all.size() - shown);
    return report;
}

} // namespace zentavo
