// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/run_journal_format.h"

#include "platform/file_name.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace zentavo {

namespace {

constexpr char kHex[] = "0123456789abcdef";

int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// The CRC-16 of ISO 3309 (the one qChecksum computes), four bytes at a time through four tables
// (slicing): a journal sums every byte it writes, and a byte at a time is a chain of dependent
// steps that costs several times more.
using CrcTables = std::array<std::array<quint16, 256>, 4>;
constexpr CrcTables kCrcTables = [] {
    CrcTables t{};
    for (unsigned i = 0; i < 256; ++i) {
        unsigned c = i;
        for (int bit = 0; bit < 8; ++bit)
            c = (c & 1) ? (c >> 1) ^ 0x8408 : c >> 1;
        t[0][i] = quint16(c);
    }
    for (size_t k = 1; k < t.size(); ++k)
        for (unsigned i = 0; i < 256; ++i)
            t[k][i] = quint16((t[k - 1][i] >> 8) ^ t[0][t[k - 1][i] & 0xFF]);
    return t;
}();

quint16 lineChecksum(QByteArrayView payload) {
    const auto* p = reinterpret_cast<const unsigned char*>(payload.data());
    qsizetype n = payload.size();
    unsigned crc = 0xFFFF;
    for (; n >= 4; n -= 4, p += 4) {
        const unsigned v = crc ^ (unsigned(p[0]) | unsigned(p[1]) << 8 | unsigned(p[2]) << 16 |
                                  unsigned(p[3]) << 24);
        crc = kCrcTables[3][v & 0xFF] ^ kCrcTables[2][(v >> 8) & 0xFF] ^
              kCrcTables[1][(v >> 16) & 0xFF] ^ kCrcTables[0][v >> 24];
    }
    for (; n > 0; --n, ++p)
        crc = (crc >> 8) ^ kCrcTables[0][(crc ^ *p) & 0xFF];
    return quint16(~crc);
}

// The checksum of a line's fields as four hex digits.
std::array<char, 4> checksumDigits(QByteArrayView payload) {
    const quint16 sum = lineChecksum(payload);
    std::array<char, 4> digits;
    for (int i = 0; i < 4; ++i)
        digits[size_t(i)] = kHex[(sum >> (12 - 4 * i)) & 0xF];
    return digits;
}

// Appends the fields joined by tabs, a tab, their checksum and a line feed.
template <typename Fields> void appendLine(QByteArray& out, const Fields& fields) {
    // The line is sized once and its bytes copied in: journals of long runs hold a line a step.
    qsizetype size = 0;
    for (const QByteArrayView field : fields)
        size += field.size() + 1; // the field and the tab after it
    const qsizetype start = out.size();
    out.resize(start + size + 6); // and the checksum and the line feed
    char* const begin = out.data() + start;
    char* p = begin;
    bool first = true;
    for (const QByteArrayView field : fields) {
        if (!first)
            *p++ = '\t';
        if (!field.isEmpty())
            std::memcpy(p, field.data(), size_t(field.size()));
        p += field.size();
        first = false;
    }
    const std::array<char, 4> digits = checksumDigits(QByteArrayView(begin, p - begin));
    *p++ = '\t';
    std::memcpy(p, digits.data(), digits.size());
    p += digits.size();
    *p++ = '\n';
    out.truncate(p - out.constData());
}

} // namespace

void appendJournalLine(QByteArray& out, std::initializer_list<QByteArrayView> fields) {
    appendLine(out, fields);
}

QByteArray journalLine(const QList<QByteArray>& fields) {
    QByteArray line;
    appendLine(line, fields);
    return line;
}

std::optional<TJournalFields> journalFields(QByteArrayView line) {
    const qsizetype tab = line.lastIndexOf('\t');
    if (tab < 0 || line.size() - tab != 5)
        return std::nullopt;
    const QByteArrayView payload = line.first(tab);
    const std::array<char, 4> sum = checksumDigits(payload);
    if (line.sliced(tab + 1) != QByteArrayView(sum.data(), sum.size()))
        return std::nullopt;
    // The fields are views into the line: an undo reads a line a step, and copies of its fields
    // would be an allocation each.
    TJournalFields fields;
    const char* start = payload.data();
    const char* const end = start + payload.size();
    for (;;) {
        const auto* tab = static_cast<const char*>(std::memchr(start, '\t', size_t(end - start)));
        if (!tab) {
            fields.append(QByteArrayView(start, end));
            return fields;
        }
        fields.append(QByteArrayView(start, tab));
        start = tab + 1;
    }
}

QByteArray journalPathField(QStringView path) {
    return journalPathFieldOfBytes(platform::encodeFileName(path));
}

QByteArray journalPathFieldOfBytes(const QByteArray& bytes) {
    // Most names need no escape at all: they are the field as they are.
    const bool plain = std::none_of(bytes.cbegin(), bytes.cend(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b < 0x20 || b == 0x7F || c == '\\';
    });
    if (plain)
        return bytes;
    QByteArray field;
    field.reserve(bytes.size() + 8);
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (c == '\\') {
            field += "\\\\";
        } else if (c == '\t') {
            field += "\\t";
        } else if (c == '\n') {
            field += "\\n";
        } else if (c == '\r') {
            field += "\\r";
        } else if (b < 0x20 || b == 0x7F) {
            field += "\\x";
            field += kHex[b >> 4];
            field += kHex[b & 0xF];
        } else {
            field += c;
        }
    }
    return field;
}

namespace {
// Whether the field holds no escape: most paths needed none when they were written, and such a
// field is the path's own bytes.
bool holdsNoEscape(QByteArrayView field) {
    return !std::memchr(field.data(), '\\', size_t(field.size()));
}
} // namespace

std::optional<QString> journalPath(QByteArrayView field) {
    if (holdsNoEscape(field)) {
        if (std::memchr(field.data(), '\0', size_t(field.size())))
            return std::nullopt;
        return platform::decodeFileName(field);
    }
    QByteArray bytes;
    bytes.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        const char c = field[i];
        if (c != '\\') {
            bytes += c;
            continue;
        }
        if (++i >= field.size())
            return std::nullopt;
        switch (field[i]) {
        case '\\':
            bytes += '\\';
            break;
        case 't':
            bytes += '\t';
            break;
        case 'n':
            bytes += '\n';
            break;
        case 'r':
            bytes += '\r';
            break;
        case 'x': {
            if (i + 2 >= field.size())
                return std::nullopt;
            const int high = hexValue(field[i + 1]);
            const int low = hexValue(field[i + 2]);
            if (high < 0 || low < 0)
                return std::nullopt;
            bytes += char(high * 16 + low);
            i += 2;
            break;
        }
        default:
            return std::nullopt;
        }
    }
    if (bytes.contains('\0'))
        return std::nullopt;
    return platform::decodeFileName(bytes);
}

namespace {
// Where the name of a target in the source's own folder begins; -1 for any other target, which
// the journal holds whole.
qsizetype sameFolderNameStart(QStringView source, QStringView target) {
    const qsizetype folderEnd = source.lastIndexOf(u'/') + 1;
    if (folderEnd > 0 && target.size() > folderEnd && target.startsWith(source.first(folderEnd))) {
        const QStringView name = target.sliced(folderEnd);
        if (!name.contains(u'/') && name != u"." && name != u"..")
            return folderEnd;
    }
    return -1;
}
} // namespace

QByteArray journalTargetField(QStringView source, QStringView target) {
    const qsizetype nameStart = sameFolderNameStart(source, target);
    return journalPathField(nameStart < 0 ? target : target.sliced(nameStart));
}

QByteArray journalTargetFieldOfBytes(QStringView source, QStringView target,
                                     const QByteArray& targetBytes) {
    if (sameFolderNameStart(source, target) < 0)
        return journalPathFieldOfBytes(targetBytes);
    // The name follows the last delimiter, in the bytes as in the text: each character is
    // encoded by itself and the delimiter is one byte.
    return journalPathFieldOfBytes(targetBytes.sliced(targetBytes.lastIndexOf('/') + 1));
}

std::optional<QString> journalTarget(const QString& source, QByteArrayView field) {
    // A plain name alone, the usual field, is decoded straight after its folder's path.
    const size_t length = size_t(field.size());
    if (length > 0 && holdsNoEscape(field) && !std::memchr(field.data(), '\0', length) &&
        !std::memchr(field.data(), '/', length)) {
        const qsizetype folderEnd = source.lastIndexOf(u'/') + 1;
        if (folderEnd == 0 || field == "." || field == "..")
            return std::nullopt;
        QString target;
        target.reserve(folderEnd + field.size());
        target.append(QStringView(source).first(folderEnd));
        platform::appendFileName(target, field.data(), length);
        return target;
    }
    std::optional<QString> target = journalPath(field);
    if (!target || target->isEmpty() || target->contains(u'/'))
        return target;
    const qsizetype folderEnd = source.lastIndexOf(u'/') + 1;
    if (folderEnd == 0 || *target == u"." || *target == u"..")
        return std::nullopt;
    return source.first(folderEnd) + *target;
}

} // namespace zentavo
