// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QStringView>

#include <initializer_list>
#include <string_view>

// A log file owned by one run: UTF-8 lines ending in CR LF, written through the run's own buffer
// so that a full disk or an I/O error is reported by the write that meets it, never lost. The
// run holds an advisory lock on the file while it writes, and hands what it buffered to the
// system at least every kHandOverFiles files and every kHandOverMs milliseconds.
namespace zentavo {

class TLogStream {
public:
    TLogStream() = default;
    ~TLogStream(); // closes quietly: a run that ends by an error keeps its own message
    TLogStream(const TLogStream&) = delete;
    TLogStream& operator=(const TLogStream&) = delete;

    static constexpr int kHandOverFiles = 256;
    static constexpr qint64 kHandOverMs = 100;

    // Opens the file for appending when asked and it exists (positioned at its end), else
    // creates it anew, replacing an existing one, and takes its advisory lock first. Throws
    // EngineError with the reason when the file cannot be opened, or when another run holds its
    // lock (nothing of the file is changed then).
    void open(const QString& path, bool append);
    bool isOpen() const { return m_file.isOpen(); }
    const QString& path() const { return m_path; }
    // Whether the file existed with some content when it was opened for appending.
    bool appendedToContent() const { return m_appendedToContent; }
    // Whether the file was created anew (not opened for appending).
    bool createdAnew() const { return m_createdAnew; }

    // The last bytes of the file as opened, up to count (for finding a closing tag).
    QByteArray tail(qint64 count, qint64 skipFirst);
    // Continues writing at the byte position, dropping what followed it. Throws EngineError.
    void truncateAt(qint64 position);
    qint64 size() const { return m_openedSize; }

    // Throws EngineError when the bytes cannot be written.
    void writeBytes(const QByteArray& bytes);
    // The text in UTF-8 followed by CR LF. Throws EngineError.
    void writeLine(QStringView line) { writeLine({line}); }
    // The parts one after the other in UTF-8, followed by CR LF. Throws EngineError.
    void writeLine(std::initializer_list<QStringView> parts);
    // A line of ASCII bytes followed by a text: the form of the entries every file writes.
    void writeLine(std::string_view asciiHead, QStringView text);
    // Called before the run touches the next file: hands the buffered lines to the system when
    // kHandOverFiles files or kHandOverMs milliseconds have passed since it last did. Throws
    // EngineError when they cannot be written.
    void fileBoundary();
    // Writes what is buffered and closes. Throws EngineError when the last bytes cannot be
    // written; the file is closed all the same.
    void close();

private:
    void flushBuffer();
    [[noreturn]] void fail();

    QString m_path;
    QFile m_file;
    QByteArray m_buffer;
    qint64 m_openedSize = 0;
    bool m_appendedToContent = false;
    bool m_createdAnew = false;
    int m_filesSinceHandOver = 0;
    QElapsedTimer m_sinceHandOver;
};

} // namespace zentavo
