// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <string_view>

// The entries a run reports, each as one line in text or XML form, and the sink that writes them
// to the screen log and the log file, each in its own form.
namespace zentavo {

class TLogStream;

// The text line: tag, ": " and value, or the value alone for a remark (empty tag). Never fails.
QString logEntryText(const QString& tag, const QString& value);
// The XML line: an element named by the trimmed tag with the value escaped as XML requires
// (platform::xmlText), or a comment for a remark. Never fails.
QString logEntryXml(const QString& tag, const QString& value);
// The value of an error entry: the message with every CR LF replaced by one blank. Never fails.
QString errorEntryValue(const QString& message);

inline constexpr std::string_view kLogSeparatorBytes = "-------";
inline const QString kLogSeparator = QString::fromLatin1(kLogSeparatorBytes);
inline const QString kLogSkippedExisting = QStringLiteral("SKIPPED_EXISTING");
inline const QString kLogUserAbort = QStringLiteral("USER_ABORT");
inline const QString kLogReplacedOld = QStringLiteral("REPLACED_OLD");
inline const QString kExecutionLogOpen = QStringLiteral("<ExecutionLog>");
inline const QString kExecutionLogClose = QStringLiteral("</ExecutionLog>");
inline const QString kXmlDeclaration = QStringLiteral("<?xml version=\"1.0\" ?>");

// Where a run's entries go: the screen log and the log file, either of which may be absent.
class TExecutionLog {
public:
    TExecutionLog(QStringList* screenLog, bool screenIsXml, TLogStream* file, bool fileIsXml)
        : m_screen(screenLog), m_screenIsXml(screenIsXml), m_file(file), m_fileIsXml(fileIsXml) {}

    // One entry to both places. Throws EngineError when the log file cannot be written.
    void entry(const QString& tag, const QString& value);
    // The entry of one file: the tag followed by the file's 1-based number ("Source12").
    void fileEntry(const QString& tag, int number, const QString& value);
    void error(const QString& message) { entry(QStringLiteral("Error"), errorEntryValue(message)); }
    void remark(const QString& value) { entry(QString(), value); }
    void separator();
    // A line that only the XML form has (the element's opening and closing tags).
    void xmlLine(const QString& line);
    void setFile(TLogStream* file) { m_file = file; }
    TLogStream* file() const { return m_file; }
    bool fileIsXml() const { return m_fileIsXml; }
    QStringList* screen() const { return m_screen; }
    bool screenIsXml() const { return m_screenIsXml; }

private:
    QStringList* m_screen;
    bool m_screenIsXml;
    TLogStream* m_file;
    bool m_fileIsXml;
};

// Opens the log file of a run from the main window and writes its head: the byte-order mark of a
// new file, the separation from an earlier run when appending (in XML form inside that run's
// element when the file ends with it) and the opening lines. Throws EngineError on failure.
void openExecutionLogFile(TLogStream& stream, const QString& path, bool append, bool isXml);

// Opens the extended log: appended after an empty line when asked and the file has content,
// else created anew with a byte-order mark unless appending was asked. Throws EngineError.
void openExtendedLogFile(TLogStream& stream, const QString& path, bool append);

} // namespace zentavo
