// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/file_identity.h"

#include "platform/file_name.h"

#include <QByteArray>
#include <QList>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <fcntl.h>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace zentavo::platform {

namespace {

// A qint64 holds nanoseconds up to about the year 2262.
qint64 nanoseconds(const struct timespec& t) {
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

FileIdentity identityFrom(const struct stat& st) {
    return {quint64(st.st_ino), qint64(st.st_size), nanoseconds(st.st_mtim)};
}

template <typename T> bool readNumber(QByteArrayView text, T& out) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // The whole text must be one number. "12x" fails because ptr stops at 'x', and "-5" fails for
    // the unsigned inode.
    return ec == std::errc() && ptr == end && !text.isEmpty();
}

// Reads up to size bytes, fewer only at the end of the file; -1 on an error.
ssize_t readFully(int fd, char* data, size_t size) {
    size_t got = 0;
    while (got < size) {
        const ssize_t n = ::read(fd, data + got, size - got);
        // An interrupted read is retried, and a short read is followed by another read for the
        // rest.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return -1;
        // End of file: the count returned is smaller than size only here.
        if (n == 0)
            break;
        got += size_t(n);
    }
    return ssize_t(got);
}

} // namespace

std::optional<FileIdentity> fileIdentityOf(int fd, unsigned* permissions) {
    struct stat st;
    // fstat describes whatever the descriptor is open on; a pipe or a folder gives nothing.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    if (permissions)
        *permissions = unsigned(st.st_mode & 07777);
    return identityFrom(st);
}

std::optional<FileIdentity> fileIdentity(const QString& path) {
    struct stat st;
    // lstat checks the link itself, and a link is not a regular file, so a path that is a link
    // gives nothing.
    if (::lstat(encodeFileName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    return identityFrom(st);
}

FileIdentityText fileIdentityText(const FileIdentity& identity) {
    // Three numbers of at most 20 characters each and two colons fit the room.
    FileIdentityText text;
    char* const end = std::end(text.Bytes);
    // Each to_chars writes after the previous part: {12, 5, 7} gives "12:5:7" with Size 6.
    char* p = std::to_chars(text.Bytes, end, identity.Inode).ptr;
    *p++ = ':';
    p = std::to_chars(p, end, identity.Size).ptr;
    *p++ = ':';
    p = std::to_chars(p, end, identity.ModifiedNs).ptr;
    text.Size = p - text.Bytes;
    return text;
}

std::optional<FileIdentity> parseFileIdentity(QByteArrayView text) {
    // Exactly three parts are needed: "1:2" and "1:2:3:4" fail, and so does "1::3", whose empty
    // part readNumber rejects.
    const QList<QByteArray> parts = text.toByteArray().split(':');
    FileIdentity identity;
    if (parts.size() != 3 || !readNumber(parts[0], identity.Inode) ||
        !readNumber(parts[1], identity.Size) || !readNumber(parts[2], identity.ModifiedNs))
        return std::nullopt;
    return identity;
}

bool sameContent(const QString& a, const QString& b) {
    const int fa = ::open(encodeFileName(a).constData(),
                          O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    // b is opened only when a opened, so a failure leaves at most one descriptor to close.
    const int fb = fa < 0 ? -1
                          : ::open(encodeFileName(b).constData(),
                                   O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    bool same = false;
    struct stat sa, sb;
    if (fb >= 0 && ::fstat(fa, &sa) == 0 && ::fstat(fb, &sb) == 0 && S_ISREG(sa.st_mode) &&
        S_ISREG(sb.st_mode) && sa.st_size == sb.st_size) {
        constexpr size_t kBlock = 1 << 16;
        QByteArray ba(kBlock, Qt::Uninitialized), bb(kBlock, Qt::Uninitialized);
        for (;;) {
            const ssize_t na = readFully(fa, ba.data(), kBlock);
            const ssize_t nb = readFully(fb, bb.data(), kBlock);
            // readFully is short only at end of file, so matching files give equal counts for each
            // block. A differing count means one file ended earlier than its size said.
            if (na < 0 || na != nb || std::memcmp(ba.constData(), bb.constData(), size_t(na)) != 0)
                break;
            // Both files ended together after every block matched.
            if (na == 0) {
                same = true;
                break;
            }
        }
    }
    // Each descriptor that was opened is closed, whichever way the comparison ended.
    if (fb >= 0)
        ::close(fb);
    if (fa >= 0)
        ::close(fa);
    return same;
}

} // namespace zentavo::platform
