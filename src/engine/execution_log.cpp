// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/execution_log.h"

#include "engine/log_stream.h"
#include "platform/xml_text.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace zentavo {

namespace {
// The UTF-8 byte-order mark, written only at the start of a file created anew.
const QByteArray kByteOrderMark("\xEF\xBB\xBF");
}

QString logEntryText(const QString& tag, const QString& value) {
    return tag.isEmpty() ? value : tag + QStringLiteral(": ") + value;
}

QString logEntryXml(const QString& tag, const QString& value) {
    const QString name = tag.trimmed();
    QString escaped = platform::xmlText(value);
    // A remark becomes an XML comment. A value that starts with '-', such as the dashed separator,
    // is dropped, because XML comments may not contain "--"; the separator thus becomes "<!--
    // -->".
    if (name.isEmpty())
        return QStringLiteral("<!-- ") +
               (escaped.startsWith(QLatin1Char('-')) ? QString() : escaped) + QStringLiteral("-->");
    // An empty value gives a self-closing element.
    if (escaped.isEmpty())
        return QLatin1Char('<') + name + QStringLiteral(" />");
    return QLatin1Char('<') + name + QLatin1Char('>') + escaped + QStringLiteral("</") + name +
           QLatin1Char('>');
}

QString errorEntryValue(const QString& message) {
    QString value = message;
    // Only CR LF pairs are replaced; a lone LF stays in the value.
    value.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    return value;
}

// The screen and the file each get their own form. For a text-form file the pieces go to writeLine
// separately instead of being joined into one string.
void TExecutionLog::entry(const QString& tag, const QString& value) {
    if (m_screen)
        m_screen->append(m_screenIsXml ? logEntryXml(tag, value) : logEntryText(tag, value));
    if (!m_file)
        return;
    if (m_fileIsXml)
        m_file->writeLine(logEntryXml(tag, value));
    else if (tag.isEmpty())
        m_file->writeLine(value);
    else
        m_file->writeLine({tag, u": ", value});
}

// Only a text-form file without a screen log takes the raw separator bytes; otherwise it goes
// through remark, so an XML form gets the empty comment.
void TExecutionLog::separator() {
    // Every file ends with it: the text log takes its bytes as they are.
    if (!m_screen && m_file && !m_fileIsXml)
        m_file->writeLine(kLogSeparatorBytes, QStringView());
    else
        remark(kLogSeparator);
}

void TExecutionLog::fileEntry(const QString& tag, int number, const QString& value) {
    if (!m_screen && !m_file)
        return; // a test run keeps no log
    // The byte path below works only for a text-form file with no screen log and a non-negative
    // number, because its digit loop does not handle a sign.
    if (m_screen || !m_file || m_fileIsXml || number < 0) {
        entry(tag + QString::number(number), value);
        return;
    }
    // Every file writes these, so the text form is put together without temporary strings; the
    // tags are short ASCII words, written with the number as bytes.
    char head[48];
    char* const end = std::end(head);
    char* p = end;
    *--p = ' ';
    *--p = ':';
    // The head is built backwards from the buffer's end: for tag "Source" and number 12 it becomes
    // "Source12: ". The do-while still writes one digit for 0.
    do {
        *--p = char('0' + number % 10);
        number /= 10;
    } while (number != 0);
    // The room left in front of the digits and ": " limits how long an ASCII tag may be.
    const qsizetype tagRoom = p - head;
    const bool asciiTag =
        tag.size() <= tagRoom &&
        std::all_of(tag.cbegin(), tag.cend(), [](QChar c) { return c.unicode() < 0x80; });
    // A tag that is not ASCII, or too long for the buffer, is written as pieces, with the digits
    // converted from Latin-1.
    if (!asciiTag) {
        m_file->writeLine({tag, QString::fromLatin1(p, end - p), value});
        return;
    }
    p -= tag.size();
    for (qsizetype i = 0; i < tag.size(); ++i)
        p[i] = char(tag[i].unicode());
    m_file->writeLine(std::string_view(p, size_t(end - p)), value);
}

void TExecutionLog::xmlLine(const QString& line) {
    if (m_screen && m_screenIsXml)
        m_screen->append(line);
    if (m_file && m_fileIsXml)
        m_file->writeLine(line);
}

void openExecutionLogFile(TLogStream& stream, const QString& path, bool append, bool isXml) {
    stream.open(path, append);
    if (!append)
        stream.writeBytes(kByteOrderMark);
    bool insideEarlierRun = false;
    if (append && stream.appendedToContent()) {
        if (isXml) {
            // Only the last bytes are searched, so a long log is never read whole.
            const QByteArray tail = stream.tail(32, 5);
            const qsizetype at = tail.lastIndexOf(kExecutionLogClose.toLatin1());
            if (at >= 0) {
                // The tag's position in the file is size minus tail length plus its offset in the
                // tail. Cutting there lets this run continue inside the earlier run's element,
                // after two separator comments, with no new opening tag.
                stream.truncateAt(stream.size() - tail.size() + at);
                stream.writeLine(logEntryXml(QString(), kLogSeparator));
                stream.writeLine(logEntryXml(QString(), kLogSeparator));
                insideEarlierRun = true;
            } else {
                // With no closing tag found, an empty line separates the runs, and a new opening
                // tag follows.
                stream.writeLine(QString());
            }
        } else {
            stream.writeLine(QString());
        }
    }
    if (isXml) {
        // The XML declaration is written only when the file had no earlier content.
        if (!stream.appendedToContent())
            stream.writeLine(kXmlDeclaration);
        if (!insideEarlierRun)
            stream.writeLine(kExecutionLogOpen);
    }
}

void openExtendedLogFile(TLogStream& stream, const QString& path, bool append) {
    stream.open(path, append);
    // Appending to a file with content adds an empty line; a new file gets the byte-order mark;
    // appending to an empty or missing file writes neither.
    if (stream.appendedToContent())
        stream.writeLine(QString());
    else if (!append)
        stream.writeBytes(kByteOrderMark);
}

} // namespace zentavo
