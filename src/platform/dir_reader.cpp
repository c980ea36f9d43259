// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dir_reader.h"

#include "platform/file_op_faults.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace zentavo::platform {

namespace {

// Large enough for a few thousand typical entries per system call.
constexpr size_t kBufferSize = 64 * 1024;

// The record getdents64 fills in; glibc declares no type for it.
struct LinuxDirent64 {
    // The fields follow the record the kernel writes: d_reclen covers this header, the name and
    // its padding, and d_name runs on past its declared single byte.
    quint64 d_ino;
    qint64 d_off;
    unsigned short d_reclen;
    unsigned char d_type;
    char d_name[1];
};

FileKind kindOfType(unsigned char type) {
    switch (type) {
    case DT_REG:
        return FileKind::File;
    case DT_DIR:
        return FileKind::Folder;
    case DT_FIFO:
    case DT_SOCK:
    case DT_CHR:
    case DT_BLK:
        return FileKind::Special;
    default: // a link or a file system that does not record kinds
        return FileKind::Missing;
    }
}

} // namespace

DirReader::DirReader(const QString& folder) {
    if (folder.isEmpty())
        return;
    const int fd =
        ::open(encodeFileName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return;
    struct stat st;
    // The device and inode become folderId; if they cannot be read, the descriptor is closed again
    // and the reader stays closed.
    if (fstat(fd, &st) != 0) {
        ::close(fd);
        return;
    }
    m_fd = fd;
    m_id = {static_cast<quint64>(st.st_dev), static_cast<quint64>(st.st_ino)};
    // The buffer exists only while the folder is open, and next() checks m_fd before it uses the
    // buffer.
    m_buffer = std::make_unique<char[]>(kBufferSize);
}

DirReader::~DirReader() {
    close();
}

void DirReader::close() {
    if (m_fd < 0)
        return;
    ::close(m_fd);
    m_fd = -1;
    m_buffer.reset();
    // m_rawName pointed into the freed buffer, so it is cleared with it.
    m_rawName = nullptr;
}

bool DirReader::next() {
    if (m_fd < 0)
        return false;
    for (;;) {
        if (m_pos >= m_end) {
            if (m_atEnd)
                return false;
            long n;
            // When fileOpFaults sets a listing error, every read after the first fails with that
            // error, so a listing that stops partway through can be produced.
            if (fileOpFaults().listError != 0 && m_reads > 0) {
                errno = fileOpFaults().listError;
                n = -1;
            } else {
                n = syscall(SYS_getdents64, m_fd, m_buffer.get(), kBufferSize);
            }
            ++m_reads;
            if (n < 0 && errno == EINTR)
                continue;
            // A read of zero bytes is the end of the folder.
            if (n <= 0) {
                // An error ends the listing early; it must not pass for the end of the folder.
                if (n < 0)
                    m_error = errno;
                m_atEnd = true;
                return false;
            }
            m_pos = 0;
            m_end = static_cast<size_t>(n);
        }
        const auto* e = reinterpret_cast<const LinuxDirent64*>(m_buffer.get() + m_pos);
        // A record the kernel would never write ends the listing rather than reading past it.
        if (e->d_reclen < offsetof(LinuxDirent64, d_name) + 1 || e->d_reclen > m_end - m_pos) {
            m_error = EIO;
            m_atEnd = true;
            m_pos = m_end;
            return false;
        }
        // The position moves on before "." and ".." are skipped, so that skipping them still
        // advances.
        m_pos += e->d_reclen;
        const char* n = e->d_name;
        if (n[0] == '.' && (n[1] == 0 || (n[1] == '.' && n[2] == 0)))
            continue;
        m_rawName = n;
        // strnlen is bounded by the record, so a name without a terminating zero cannot be read
        // past its record.
        m_rawLength = strnlen(n, e->d_reclen - offsetof(LinuxDirent64, d_name));
        // The decoded name and the status belong to the previous entry and are fetched again only
        // on request.
        m_haveName = false;
        m_haveStatus = false;
        m_hint = kindOfType(e->d_type);
        return true;
    }
}

void DirReader::rewind() {
    if (m_fd >= 0)
        lseek(m_fd, 0, SEEK_SET);
    m_pos = m_end = 0;
    m_atEnd = false;
    m_error = 0;
    m_reads = 0;
    m_rawName = nullptr;
    m_haveName = false;
    m_haveStatus = false;
}

const QString& DirReader::name() const {
    if (!m_haveName) {
        m_name.clear();
        if (m_rawName)
            appendFileName(m_name, m_rawName, m_rawLength);
        m_haveName = true;
    }
    return m_name;
}

const FileStatus& DirReader::status() {
    if (!m_haveStatus) {
        // The status is looked up relative to the open folder by the raw bytes of the name, so the
        // name is not decoded and the path is not walked again.
        m_status = m_fd >= 0 && m_rawName ? fileStatusAt(m_fd, m_rawName) : FileStatus{};
        m_haveStatus = true;
    }
    return m_status;
}

} // namespace zentavo::platform
