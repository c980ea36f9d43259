#include "engine/run_journal_writer.h"

#include "engine/engine_error.h"
#include "engine/run_journal_format.h"
#include "engine/run_journals.h"

#include <QDir>

#include <charconv>

namespace zentavo {

namespace {

// Names tried when journals of the same millisecond and project already exist.
constexpr int kNameAttempts = 100;

// A step's id as its decimal digits, kept on the stack: a journal writes two ids for every file.
class Decimal {
public:
    explicit Decimal(int value)
        : m_end(std::to_chars(m_digits, m_digits + sizeof m_digits, value).ptr) {}
    operator QByteArrayView() const { return QByteArrayView(m_digits, m_end); }

private:
    char m_digits[12];
    const char* m_end;
};

} // namespace

void TRunJournalWriter::fail(const QString& reason) {
    m_file.close();
    throw EngineError(
        QStringLiteral("Unable to write the undo journal\r\n'%1': %2").arg(m_path, reason));
}

void TRunJournalWriter::open(const QString& folder, const QString& projectFile, bool moving,
                             int fileCount, const QDateTime& start) {
    QDir().mkpath(folder);
    pruneRunJournals(folder, kJournalsKept - 1);
    QString error;
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        m_path = folder + QLatin1Char('/') + runJournalName(start, projectFile, attempt);
        bool existed = false;
        if (m_file.create(m_path, &error, &existed))
            break;
        if (!existed)
            fail(error);
    }
    if (!m_file.isOpen())
        fail(error);
    m_buffer.clear();
    appendJournalLine(m_buffer, {kJournalMagic, Decimal(kJournalVersion)});
    appendJournalLine(m_buffer, {"started", start.toString(Qt::ISODateWithMs).toUtf8()});
    appendJournalLine(m_buffer, {"project", journalPathField(projectFile)});
    appendJournalLine(m_buffer, {"action", moving ? "move" : "copy"});
    appendJournalLine(m_buffer, {"files", Decimal(fileCount)});
    handOver();
}

void TRunJournalWriter::intend(int id, bool move, const QString& source, const QString& target) {
    appendJournalLine(m_buffer, {"S", Decimal(id), move ? "M" : "C", journalPathField(source),
                                 journalTargetField(source, target)});
}

void TRunJournalWriter::done(int id) {
    appendJournalLine(m_buffer, {"D", Decimal(id)});
}

void TRunJournalWriter::folderCreated(const QString& folder) {
    appendJournalLine(m_buffer, {"F", journalPathField(folder)});
}

void TRunJournalWriter::handOver() {
    if (m_buffer.isEmpty())
        return;
    QString error;
    if (!m_file.write(m_buffer, &error))
        fail(error);
    // The room stays for the next batch, which is about as long.
    m_buffer.resize(0);
}

void TRunJournalWriter::replaced(int id) {
    appendJournalLine(m_buffer, {"R", Decimal(id)});
}

void TRunJournalWriter::abandon() noexcept {
    if (m_file.isOpen() && !m_buffer.isEmpty())
        m_file.write(m_buffer, nullptr);
    m_buffer.clear();
    m_file.close();
}

void TRunJournalWriter::reopen(const QString& path) {
    m_path = path;
    m_buffer.clear();
    QString error;
    bool busy = false;
    if (!m_file.openForAppend(path, &error, &busy)) {
        if (busy)
            throw EngineError(QStringLiteral("The undo journal\r\n'%1'\r\nis in use: its run is "
                                             "still going, or another undo works on it.")
                                  .arg(path));
        fail(error);
    }
}

void TRunJournalWriter::undone(int id) {
    appendJournalLine(m_buffer, {"U", Decimal(id)});
}

void TRunJournalWriter::folderRemoved(const QString& folder) {
    appendJournalLine(m_buffer, {"RF", journalPathField(folder)});
}

void TRunJournalWriter::finishUndo() {
    closeWith("undone");
}

void TRunJournalWriter::finish() {
    closeWith("end");
}

void TRunJournalWriter::closeWith(const char* tag) {
    appendJournalLine(m_buffer,
                      {tag, QDateTime::currentDateTime().toString(Qt::ISODateWithMs).toUtf8()});
    handOver();
    QString error;
    if (!m_file.sync(&error))
        fail(error);
    m_file.close();
}

} // namespace zentavo
