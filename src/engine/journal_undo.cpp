#include "engine/journal_undo.h"

#include "engine/engine_error.h"
#include "engine/run_journal.h"
#include "engine/run_journal_writer.h"
#include "platform/file_ops.h"

#include <QFile>
#include <QHash>

#include <deque>

namespace zentavo {

namespace {

// Marks of steps taken back are handed to the system after this many steps, and at the end.
constexpr int kMarksPerHandOver = 256;

class JournalUndo {
public:
    JournalUndo(TRunJournal& journal, TRunJournalWriter& writer, TJournalUndoResult& result)
        : m_journal(journal), m_writer(writer), m_result(result) {}

    bool run() {
        if (!m_journal.Ended && !undoUnmarked())
            return false;
        for (auto it = m_journal.DoneIds.crbegin(); it != m_journal.DoneIds.crend(); ++it) {
            if (!m_journal.UndoneIds.contains(*it) && !undoMarked(step(*it)))
                return false;
        }
        return removeFolders();
    }

private:
    const TJournalStep& step(int id) const {
        return m_journal.Steps[size_t(m_journal.StepById.value(id))];
    }

    void undone(int id) {
        m_journal.UndoneIds.insert(id, true);
        m_writer.undone(id);
        ++m_result.UndoneCount;
        if (m_result.UndoneCount % kMarksPerHandOver == 0)
            m_writer.handOver();
    }

    bool moveBack(const TJournalStep& s) {
        const bool sameFile = platform::isCaseOnlyRename(s.Target, s.Source);
        if (platform::moveFile(s.Target, s.Source, sameFile) == platform::FileOpResult::Done)
            return true;
        m_result.Error = QStringLiteral("Unable to rename file\r\n'%1'.").arg(s.Target);
        return false;
    }

    // A step marked done. One whose file is already back (an undo that stopped before its mark
    // reached the disk) counts as undone.
    bool undoMarked(const TJournalStep& s) {
        const bool targetThere = platform::pathExists(s.Target);
        const bool sourceThere = platform::pathExists(s.Source);
        if (!targetThere && sourceThere) {
            undone(s.Id);
            return true;
        }
        if (s.Move || !sourceThere) {
            if (!moveBack(s))
                return false;
        } else if (!platform::deleteFile(s.Target)) {
            m_result.Error = QStringLiteral("Unable to delete file\r\n'%1'.").arg(s.Target);
            return false;
        }
        undone(s.Id);
        return true;
    }

    // The steps of an interrupted run without a mark were taken after every marked one. A step
    // whose source is gone and whose target is there was done; one whose source is there was
    // not, unless another step of the run moved a file onto its source afterwards: such a step
    // is looked at again once that file has gone back.
    bool undoUnmarked() {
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
                m_result.Problems << QStringLiteral("Neither '%1' nor '%2' exists; left alone.")
                                         .arg(s.Source, s.Target);
        };
        for (const TJournalStep& s : m_journal.Steps) {
            if (!marked.contains(s.Id) && !m_journal.UndoneIds.contains(s.Id) &&
                !m_journal.ReplacedIds.contains(s.Id))
                classify(s);
        }
        while (!ready.empty()) {
            const TJournalStep& s = step(ready.front());
            ready.pop_front();
            if (platform::pathExists(s.Source) || !platform::pathExists(s.Target))
                continue;
            if (!moveBack(s))
                return false;
            undone(s.Id);
            // The target's name is free again: a step whose source it was may now show as done.
            const QList<int> waiting = waitingOnSource.values(s.Target);
            waitingOnSource.remove(s.Target);
            for (const int id : waiting)
                classify(step(id));
        }
        return true;
    }

    bool removeFolders() {
        for (qsizetype i = m_journal.Folders.size() - 1; i >= 0; --i) {
            const QString& folder = m_journal.Folders[i];
            if (m_journal.RemovedFolders.contains(folder) || !platform::pathExists(folder))
                continue;
            if (!platform::removeFolder(folder)) {
                m_result.Error = QStringLiteral("Unable to delete folder\r\n'%1'.").arg(folder);
                return false;
            }
            m_writer.folderRemoved(folder);
        }
        return true;
    }

    TRunJournal& m_journal;
    TRunJournalWriter& m_writer;
    TJournalUndoResult& m_result;
};

} // namespace

TJournalUndoResult UndoRunJournal(const QString& journalPath) {
    TJournalUndoResult result;
    // The journal is held before it is read, so that a run still writing it, or another undo,
    // is turned away rather than raced; the writer lets it go when it goes out of scope.
    TRunJournalWriter writer;
    try {
        writer.reopen(journalPath);
    } catch (const EngineError& e) {
        result.Error = e.message();
        return result;
    }
    QFile file(journalPath);
    if (!file.open(QIODevice::ReadOnly)) {
        result.Error = QStringLiteral("Unable to read the undo journal\r\n'%1': %2")
                           .arg(journalPath, file.errorString());
        return result;
    }
    TRunJournal journal = readRunJournal(file.readAll());
    file.close();
    result.Problems = journal.Problems;
    if (!journal.Valid) {
        result.Error = QStringLiteral("'%1' is no undo journal.").arg(journalPath);
        return result;
    }
    if (journal.state() == TJournalState::Undone)
        return result;
    try {
        JournalUndo undo(journal, writer, result);
        if (undo.run())
            writer.finishUndo();
        else
            writer.handOver();
    } catch (const EngineError& e) {
        if (result.Error.isEmpty())
            result.Error = e.message();
        writer.abandon();
    }
    return result;
}

} // namespace zentavo
