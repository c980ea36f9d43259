// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/run_journal_writer.h"

#include "engine/engine_error.h"
#include "engine/run_journal_format.h"
#include "engine/run_journals.h"
#include "platform/file_identity.h"
#include "platform/file_name.h"

#include <unistd.h>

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

void TRunJournalWriter::closeFile() noexcept {
    m_file.close();
    if (m_created && !m_hasSteps)
        ::unlink(platform::encodeFileName(m_path).constData());
    m_created = false;
}

void TRunJournalWriter::fail(const QString& reason) {
    closeFile();
    throw EngineError(
        QStringLiteral("Unable to write the undo journal\r\n'%1': %2").arg(m_path, reason));
}

void TRunJournalWriter::open(const QString& folder, const QString& projectFile, bool moving,
                             int fileCount, const QDateTime& start) {
    QString error;
    m_path = folder;
    m_created = false;
    m_hasSteps = false;
    m_synced = false;
    if (!platform::makePrivateFolder(folder, &error))
        fail(error);
    pruneRunJournals(folder, kJournalsKept - 1);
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
    m_created = true;
    m_buffer.clear();
    appendJournalLine(m_buffer, {kJournalMagic, Decimal(kJournalVersion)});
    appendJournalLine(m_buffer, {"started", start.toString(Qt::ISODateWithMs).toUtf8()});
    appendJournalLine(m_buffer, {"project", journalPathField(projectFile)});
    appendJournalLine(m_buffer, {"action", moving ? "move" : "copy"});
    appendJournalLine(m_buffer, {"files", Decimal(fileCount)});
    handOver();
}

void TRunJournalWriter::intend(int id, bool move, const QString& source, const QString& target) {
    intend(intentLine(id, move, source, target));
}

void TRunJournalWriter::intend(QByteArrayView line) {
    m_hasSteps = true;
    m_buffer.append(line);
}

QByteArray TRunJournalWriter::intentLine(int id, bool move, const QString& source,
                                         const QString& target) {
    return intentLine(id, move, source, target, platform::encodeFileName(source),
                      platform::encodeFileName(target));
}

QByteArray TRunJournalWriter::intentLine(int id, bool move, const QString& source,
                                         const QString& target, const QByteArray& sourceBytes,
                                         const QByteArray& targetBytes) {
    const QByteArray sourceField = journalPathFieldOfBytes(sourceBytes);
    const QByteArray targetField = journalTargetFieldOfBytes(source, target, targetBytes);
    QByteArray line;
    // One allocation: the fields, the id, the tabs and the checksum.
    line.reserve(sourceField.size() + targetField.size() + 32);
    appendJournalLine(line, {"S", Decimal(id), move ? "M" : "C", sourceField, targetField});
    return line;
}

void TRunJournalWriter::done(int id, const platform::FileIdentity* copy) {
    if (copy && copy->Inode != 0)
        appendJournalLine(m_buffer, {"D", Decimal(id), platform::fileIdentityText(*copy).view()});
    else
        appendJournalLine(m_buffer, {"D", Decimal(id)});
}

void TRunJournalWriter::notDone(int id) {
    appendJournalLine(m_buffer, {"X", Decimal(id)});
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
    // A power loss must not leave steps on disk that the journal does not know: the first steps
    // wait for the journal and its name to be on disk; later ones are synced in groups, at most
    // once a period, which costs a run of many files next to nothing.
    if (!m_hasSteps || (m_synced && !m_sinceSync.hasExpired(kSyncMs)))
        return;
    if (!(m_synced ? m_file.sync(&error) : m_file.syncWithEntry(&error)))
        fail(error);
    m_synced = true;
    m_sinceSync.start();
}

void TRunJournalWriter::replaced(int id) {
    appendJournalLine(m_buffer, {"R", Decimal(id)});
}

void TRunJournalWriter::abandon() noexcept {
    if (m_file.isOpen() && !m_buffer.isEmpty())
        m_file.write(m_buffer, nullptr);
    m_buffer.clear();
    closeFile();
}

void TRunJournalWriter::reopen(const QString& path) {
    m_path = path;
    m_created = false;
    // Marks of an undo need no first sync: the journal is on disk already.
    m_hasSteps = true;
    m_synced = true;
    m_sinceSync.start();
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

QByteArray TRunJournalWriter::readAll() {
    QByteArray bytes;
    QString error;
    if (!m_file.readAll(bytes, &error))
        throw EngineError(
            QStringLiteral("Unable to read the undo journal\r\n'%1': %2").arg(m_path, error));
    return bytes;
}

void TRunJournalWriter::backIntent(int id) {
    appendJournalLine(m_buffer, {"B", Decimal(id)});
}

void TRunJournalWriter::undone(int id) {
    appendJournalLine(m_buffer, {"U", Decimal(id)});
}

void TRunJournalWriter::left(int id) {
    appendJournalLine(m_buffer, {"L", Decimal(id)});
}

void TRunJournalWriter::folderRemoved(const QString& folder) {
    appendJournalLine(m_buffer, {"RF", journalPathField(folder)});
}

void TRunJournalWriter::finishUndo() {
    closeWith("undone");
}

void TRunJournalWriter::finishPartialUndo(int count) {
    closeWith("partial", count);
}

void TRunJournalWriter::finish() {
    closeWith("end");
}

void TRunJournalWriter::closeWith(const char* tag, int count) {
    const QByteArray time = QDateTime::currentDateTime().toString(Qt::ISODateWithMs).toUtf8();
    if (count >= 0)
        appendJournalLine(m_buffer, {tag, Decimal(count), time});
    else
        appendJournalLine(m_buffer, {tag, time});
    handOver();
    QString error;
    if (!m_file.sync(&error))
        fail(error);
    // A run that ended, with or without steps, keeps its journal.
    m_created = false;
    closeFile();
}

} // namespace zentavo
