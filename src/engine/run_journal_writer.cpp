#include "engine/run_journal_writer.h"

#include "engine/engine_error.h"
#include "engine/run_journal_format.h"
#include "engine/run_journals.h"

#include <QDir>

namespace zentavo {

namespace {

// Names tried when journals of the same millisecond and project already exist.
constexpr int kNameAttempts = 100;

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
    line({QByteArray(kJournalMagic.data(), kJournalMagic.size()),
          QByteArray::number(kJournalVersion)});
    line({"started", start.toString(Qt::ISODateWithMs).toUtf8()});
    line({"project", journalPathField(projectFile)});
    line({"action", moving ? "move" : "copy"});
    line({"files", QByteArray::number(fileCount)});
    handOver();
}

void TRunJournalWriter::line(const QList<QByteArray>& fields) {
    m_buffer += journalLine(fields);
}

void TRunJournalWriter::intend(int id, bool move, const QString& source, const QString& target) {
    line({"S", QByteArray::number(id), move ? "M" : "C", journalPathField(source),
          journalPathField(target)});
}

void TRunJournalWriter::done(int id) {
    line({"D", QByteArray::number(id)});
}

void TRunJournalWriter::folderCreated(const QString& folder) {
    line({"F", journalPathField(folder)});
}

void TRunJournalWriter::handOver() {
    if (m_buffer.isEmpty())
        return;
    QString error;
    if (!m_file.write(m_buffer, &error))
        fail(error);
    m_buffer.clear();
}

void TRunJournalWriter::replaced(int id) {
    line({"R", QByteArray::number(id)});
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
    if (!m_file.openForAppend(path, &error))
        fail(error);
}

void TRunJournalWriter::undone(int id) {
    line({"U", QByteArray::number(id)});
}

void TRunJournalWriter::folderRemoved(const QString& folder) {
    line({"RF", journalPathField(folder)});
}

void TRunJournalWriter::finishUndo() {
    closeWith("undone");
}

void TRunJournalWriter::finish() {
    closeWith("end");
}

void TRunJournalWriter::closeWith(const char* tag) {
    line({tag, QDateTime::currentDateTime().toString(Qt::ISODateWithMs).toUtf8()});
    handOver();
    QString error;
    if (!m_file.sync(&error))
        fail(error);
    m_file.close();
}

} // namespace zentavo
