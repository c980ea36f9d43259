// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/log_stream.h"

#include "engine/engine_error.h"
#include "platform/advisory_lock.h"
#include "platform/file_name.h"
#include "platform/file_ops.h"
#include "platform/text_codec.h"

#include <cerrno>
#include <cstring>

namespace zentavo {

namespace {
// Every write flushes once the buffer reaches this many bytes, so at most about one block waits in
// memory.
constexpr qsizetype kBufferSize = 64 * 1024;

// The path in a message: bytes that are not UTF-8 shown as they are on disk.
QString shown(const QString& path) {
    return platform::visibleFileName(path);
}
} // namespace

// The buffer is written without checking the result and nothing is thrown, so an error already in
// flight keeps its message.
TLogStream::~TLogStream() {
    if (!m_file.isOpen())
        return;
    if (!m_buffer.isEmpty())
        m_file.write(m_buffer);
    m_file.close();
}

void TLogStream::open(const QString& path, bool append) {
    m_path = path;
    m_buffer.clear();
    // This is decided before the open, which may create the file and so make it exist.
    m_createdAnew = !(append && platform::pathExists(path));
    // Opened by the bytes of its path, so that a log in a folder whose name is not UTF-8 is
    // written there; and without truncating, so that a file another run is writing stays as it is.
    QString reason;
    const int fd = platform::openForWriting(path, &reason);
    if (fd < 0 || !m_file.open(fd, QIODevice::ReadWrite | QIODevice::Unbuffered,
                               QFileDevice::AutoCloseHandle)) {
        // QFile did not take the descriptor, so it is closed here, and QFile's error replaces the
        // reason.
        if (fd >= 0) {
            reason = m_file.errorString();
            platform::closeDescriptor(fd);
        }
        throw EngineError(QStringLiteral("Cannot open file \"%1\". %2").arg(shown(path), reason));
    }
    if (!platform::tryLockForWriting(m_file.handle())) {
        // errno is read at once, before close() could change it. EWOULDBLOCK means another holder
        // of the lock.
        const int code = errno;
        m_file.close();
        throw EngineError(
            code == EWOULDBLOCK
                ? QStringLiteral("The log file \"%1\" is being written by another run.")
                      .arg(shown(path))
                : QStringLiteral("Cannot lock file \"%1\". %2")
                      .arg(shown(path), QString::fromLocal8Bit(std::strerror(code))));
    }
    // Truncation waits until the lock is held, so a file locked by another run is left unchanged.
    // Sequential devices cannot be resized.
    if (m_createdAnew && !m_file.isSequential() && !m_file.resize(0))
        fail();
    m_filesSinceHandOver = 0;
    m_sinceHandOver.start();
    // tail() and size() refer to this size at opening, not to what this run has written since.
    m_openedSize = m_createdAnew ? 0 : m_file.size();
    m_appendedToContent = m_openedSize > 0;
    if (!m_createdAnew && !m_file.seek(m_openedSize))
        fail();
    m_buffer.reserve(kBufferSize);
}

// With a size of 100, count 30 and skipFirst 10, reading starts at 70 and returns 30 bytes. With a
// size of 20 it starts at min(10, 20) and returns 10 bytes. The position is then put back at the
// opened end.
QByteArray TLogStream::tail(qint64 count, qint64 skipFirst) {
    const qint64 start =
        m_openedSize < count + skipFirst ? qMin(skipFirst, m_openedSize) : m_openedSize - count;
    if (!m_file.seek(start))
        fail();
    const QByteArray bytes = m_file.read(m_openedSize - start);
    if (!m_file.seek(m_openedSize))
        fail();
    return bytes;
}

void TLogStream::truncateAt(qint64 position) {
    if (!m_file.resize(position) || !m_file.seek(position))
        fail();
}

void TLogStream::writeBytes(const QByteArray& bytes) {
    m_buffer += bytes;
    if (m_buffer.size() >= kBufferSize)
        flushBuffer();
}

void TLogStream::writeLine(std::initializer_list<QStringView> parts) {
    // The room for the whole line is made once; a part with a surrogate, which is rare, ends the
    // quick way and the line goes on part by part.
    qsizetype room = 2;
    for (const QStringView part : parts)
        room += part.size() * 3;
    const qsizetype start = m_buffer.size();
    m_buffer.resize(start + room);
    char* p = m_buffer.data() + start;
    auto part = parts.begin();
    qsizetype done = 0;
    for (; part != parts.end(); ++part) {
        // p moves past the bytes written, and done counts the units of this part written before a
        // surrogate.
        done = platform::writeUtf8UpToSurrogate(p, *part);
        if (done < part->size())
            break;
    }
    if (part == parts.end()) {
        *p++ = '\r';
        *p++ = '\n';
        m_buffer.resize(p - m_buffer.constData());
    } else {
        // The buffer is cut to the bytes already written. The rest of the stopped part from done,
        // then the remaining parts, are appended the slow way.
        m_buffer.resize(p - m_buffer.constData());
        platform::appendUtf8(m_buffer, part->mid(done));
        while (++part != parts.end())
            platform::appendUtf8(m_buffer, *part);
        m_buffer += "\r\n";
    }
    if (m_buffer.size() >= kBufferSize)
        flushBuffer();
}

void TLogStream::writeLine(std::string_view asciiHead, QStringView text) {
    const qsizetype start = m_buffer.size();
    // The ASCII head is copied byte for byte; only the text needs the room of 3 bytes per unit.
    m_buffer.resize(start + qsizetype(asciiHead.size()) + text.size() * 3 + 2);
    char* p = m_buffer.data() + start;
    std::memcpy(p, asciiHead.data(), asciiHead.size());
    p += asciiHead.size();
    const qsizetype done = platform::writeUtf8UpToSurrogate(p, text);
    if (done == text.size()) {
        *p++ = '\r';
        *p++ = '\n';
        m_buffer.resize(p - m_buffer.constData());
    } else {
        m_buffer.resize(p - m_buffer.constData());
        platform::appendUtf8(m_buffer, text.mid(done));
        m_buffer += "\r\n";
    }
    if (m_buffer.size() >= kBufferSize)
        flushBuffer();
}

void TLogStream::fileBoundary() {
    // With kHandOverFiles at 256, the 256th call flushes, unless 100 ms passed first.
    if (++m_filesSinceHandOver < kHandOverFiles && !m_sinceHandOver.hasExpired(kHandOverMs))
        return;
    flushBuffer();
    m_filesSinceHandOver = 0;
    m_sinceHandOver.start();
}

void TLogStream::flushBuffer() {
    if (m_buffer.isEmpty())
        return;
    const qint64 written = m_file.write(m_buffer);
    const bool complete = written == m_buffer.size();
    // resize(0) keeps the allocation, where clear() would release it.
    m_buffer.resize(0); // keeps the block for the next lines
    if (!complete)
        fail();
}

void TLogStream::close() {
    if (!m_file.isOpen())
        return;
    flushBuffer();
    m_file.close();
    // Closing writes the last bytes, so its error is checked only afterwards.
    if (m_file.error() != QFileDevice::NoError)
        fail();
}

void TLogStream::fail() {
    const QString reason = m_file.errorString();
    // The buffer is dropped and the file closed, so the destructor writes nothing more after the
    // throw.
    m_buffer.clear();
    m_file.close();
    throw EngineError(
        QStringLiteral("Unable to write file\r\n'%1'.\r\n%2").arg(shown(m_path), reason));
}

} // namespace zentavo
