// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/file_name.h"

#include "platform/ascii_run.h"

#include <QDir>
#include <QUrl>

#include <unistd.h>

#include <cerrno>
#include <vector>

namespace zentavo::platform {

namespace {

// An escaped byte b is stored as kEscapeBase + b, and only bytes 0x80 to 0xFF are ever escaped, so
// escapes lie in U+DC80 to U+DCFF.
constexpr char16_t kEscapeBase = 0xDC00;

// True only for the code units appendFileName makes as escapes; a lone surrogate outside this
// range stands for no byte.
bool isEscape(char16_t unit) {
    return unit >= 0xDC80 && unit <= 0xDCFF;
}

// The length of the valid UTF-8 sequence at p (its first byte at least 0x80) and the code point
// it stands for; 0 when the bytes there are no valid sequence (overlong, surrogate, beyond
// U+10FFFF or cut short).
int utf8Sequence(const unsigned char* p, qsizetype left, char32_t& code) {
    const unsigned char c = p[0];
    int extra;
    // lo and hi bound only the second byte; later bytes take the plain continuation range 0x80 to
    // 0xBF.
    unsigned char lo = 0x80, hi = 0xBF;
    // Lead bytes 0xC0 and 0xC1 fall to the last branch, since they could only start overlong
    // two-byte forms.
    if (c >= 0xC2 && c <= 0xDF) {
        extra = 1;
        code = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        extra = 2;
        code = c & 0x0F;
        // After 0xE0 a second byte below 0xA0 would be overlong; after 0xED one above 0x9F would
        // encode U+D800 to U+DFFF.
        if (c == 0xE0)
            lo = 0xA0;
        else if (c == 0xED)
            hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        extra = 3;
        code = c & 0x07;
        // After 0xF0 a second byte below 0x90 would be overlong; after 0xF4 one above 0x8F would
        // exceed U+10FFFF.
        if (c == 0xF0)
            lo = 0x90;
        else if (c == 0xF4)
            hi = 0x8F;
    } else {
        return 0;
    }
    // left counts the lead byte, so E2 82 at the end (left 2, extra 2) is cut short and gives 0.
    if (left <= extra)
        return 0;
    for (int k = 1; k <= extra; ++k) {
        const unsigned char b = p[k];
        if (b < (k == 1 ? lo : 0x80) || b > (k == 1 ? hi : 0xBF))
            return 0;
        // Example: E2 82 AC gives code 0x2, then 0x82, then 0x20AC.
        code = (code << 6) | (b & 0x3F);
    }
    return extra + 1;
}

// Uppercase hex padded to two digits, so 0x7 shows as \x07.
void appendHex(QString& out, unsigned value) {
    out += QStringLiteral("\\x");
    out += QString::number(value, 16).toUpper().rightJustified(2, u'0');
}

} // namespace

void appendFileName(QString& out, const char* raw, size_t length) {
    const auto* p = reinterpret_cast<const unsigned char*>(raw);
    const qsizetype n = qsizetype(length);
    // Most names are plain ASCII, which reads the same in every encoding and needs no decoder.
    qsizetype i = asciiBytesRun(raw, n);
    // The leading run is copied as Latin-1, and the loop resumes at i.
    out.append(QLatin1StringView(raw, i));
    while (i < n) {
        // ASCII after the first non-ASCII byte is still copied unit by unit without decoding.
        if (p[i] < 0x80) {
            out.append(QChar(char16_t(p[i++])));
            continue;
        }
        char32_t code = 0;
        const int size = utf8Sequence(p + i, n - i, code);
        // An invalid byte is escaped alone and decoding resumes at the next byte: C3 then 41 gives
        // U+DCC3 then 'A'.
        if (size == 0) {
            out.append(QChar(char16_t(kEscapeBase + p[i++])));
            continue;
        }
        // Example: F0 9F 98 80 is U+1F600, appended as the pair D83D DE00.
        if (code > 0xFFFF) {
            out.append(QChar(QChar::highSurrogate(code)));
            out.append(QChar(QChar::lowSurrogate(code)));
        } else {
            out.append(QChar(char16_t(code)));
        }
        i += size;
    }
}

// m_data points into this object's own m_room or m_encoded, so copying is deleted.
NativeName::NativeName(QStringView name) {
    const qsizetype n = name.size();
    // The strict < leaves room for the NUL at m_room[n]; the stack copy is used only when every
    // unit narrows as ASCII.
    if (n < qsizetype(sizeof m_room) && narrowAsciiRun(m_room, name.utf16(), n) == n) {
        m_room[n] = '\0';
        m_data = m_room;
        m_size = n;
    } else {
        // QByteArray keeps a NUL after its data, so c_str stays terminated on this path too.
        m_encoded = encodeFileName(name);
        m_data = m_encoded.constData();
        m_size = m_encoded.size();
    }
}

QString decodeFileName(QByteArrayView bytes) {
    // An all-ASCII name takes the Latin-1 copy; empty input falls through to appendFileName, which
    // appends nothing.
    if (!bytes.isEmpty() && asciiBytesRun(bytes.data(), bytes.size()) == bytes.size())
        return QString::fromLatin1(bytes.data(), bytes.size());
    QString out;
    appendFileName(out, bytes.data(), size_t(bytes.size()));
    return out;
}

QByteArray encodeFileName(QStringView name) {
    // Every code unit gives at most three bytes (a surrogate pair four for its two), so the bytes
    // are written into room made once and the array is cut to what was written.
    const qsizetype n = name.size();
    // n * 3 bounds the output: a pair needs four bytes for two units, and an escape needs one.
    QByteArray out(n * 3, Qt::Uninitialized);
    const qsizetype ascii = narrowAsciiRun(out.data(), name.utf16(), n);
    char* o = out.data() + ascii;
    for (qsizetype i = ascii; i < n; ++i) {
        const char16_t c = name[i].unicode();
        // A NUL cannot be in a file name, so the whole text is refused with an empty array.
        if (c == 0)
            return {};
        if (c < 0x80) {
            *o++ = char(c);
        } else if (c < 0x800) {
            *o++ = char(0xC0 | (c >> 6));
            *o++ = char(0x80 | (c & 0x3F));
        } else if (QChar::isHighSurrogate(c) && i + 1 < n && name[i + 1].isLowSurrogate()) {
            // Example: D83D DE00 gives U+1F600, written F0 9F 98 80, and i skips the low half.
            const char32_t code = QChar::surrogateToUcs4(c, name[i + 1].unicode());
            ++i;
            *o++ = char(0xF0 | (code >> 18));
            *o++ = char(0x80 | ((code >> 12) & 0x3F));
            *o++ = char(0x80 | ((code >> 6) & 0x3F));
            *o++ = char(0x80 | (code & 0x3F));
        } else if (isEscape(c)) {
            *o++ = char(c - kEscapeBase);
        } else if (QChar::isSurrogate(c)) {
            // Reached by a high surrogate without its low half, or a low one outside the escape
            // range.
            return {};
        } else {
            *o++ = char(0xE0 | (c >> 12));
            *o++ = char(0x80 | ((c >> 6) & 0x3F));
            *o++ = char(0x80 | (c & 0x3F));
        }
    }
    out.truncate(o - out.constData());
    return out;
}

bool isEncodableFileName(QStringView name) {
    // The empty text passes, although its encoding is the empty array that otherwise marks a
    // refusal.
    return name.isEmpty() || !encodeFileName(name).isEmpty();
}

bool hasEscapedBytes(QStringView name) {
    // Escapes are surrogates; a text without any, the usual case, is told by one quick pass.
    const char16_t* units = name.utf16();
    qsizetype first = 0;
    // Masking with 0xF800 matches U+D800 to U+DFFF, so first lands on the first surrogate or at
    // the end.
    while (first < name.size() && (units[first] & 0xF800) != 0xD800)
        ++first;
    for (qsizetype i = first; i < name.size(); ++i) {
        const QChar c = name[i];
        // A valid pair is skipped; any other surrogate counts, whether it is an escape or not.
        if (c.isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            return true;
    }
    return false;
}

QString listEntryRefusal(QStringView path) {
    // Line breaks and tabs are checked first, so a name with both faults reports only this one.
    for (const QChar c : path) {
        if (c == u'\r' || c == u'\n' || c == u'\t')
            return QStringLiteral("The name '%1' holds a line break or a tab, which a file list "
                                  "cannot keep.")
                .arg(visibleFileName(path));
    }
    if (!isEncodableFileName(path))
        return QStringLiteral("The name '%1' holds characters that no file name can have.")
            .arg(visibleFileName(path));
    return QString();
}

QString unwritablePathReason(QStringView path) {
    if (!hasEscapedBytes(path))
        return QString();
    return QStringLiteral("The name '%1' holds bytes that are not UTF-8; please choose another "
                          "name for this file.")
        .arg(visibleFileName(path));
}

QString visibleFileName(QStringView path) {
    QString out;
    out.reserve(path.size());
    for (qsizetype i = 0; i < path.size(); ++i) {
        const char16_t c = path[i].unicode();
        // Doubling the backslash keeps a literal \x41 in a name apart from an escaped byte.
        if (c == u'\\')
            out += QStringLiteral("\\\\");
        else if (c == u'\n')
            out += QStringLiteral("\\n");
        else if (c == u'\r')
            out += QStringLiteral("\\r");
        else if (c == u'\t')
            out += QStringLiteral("\\t");
        else if (c < 0x20 || c == 0x7F)
            appendHex(out, c);
        else if (QChar::isHighSurrogate(c) && i + 1 < path.size() && path[i + 1].isLowSurrogate())
            out += path.mid(i++, 2);
        else if (isEscape(c))
            appendHex(out, c - kEscapeBase);
        else if (QChar::isSurrogate(c))
            out += QStringLiteral("\\u") + QString::number(c, 16).toUpper();
        else
            out += QChar(c);
    }
    return out;
}

QString fileUrlOfPath(QStringView absolutePath) {
    return QStringLiteral("file://") +
           QString::fromLatin1(encodeFileName(absolutePath).toPercentEncoding("/"));
}

QString localFileOfUrl(const QUrl& url) {
    if (!url.isLocalFile())
        return QString();
    // The path's own bytes, not Qt's reading of them, which turns bytes that are not UTF-8 into
    // replacement characters.
    const QByteArray bytes =
        QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    QString path = decodeFileName(bytes);
    const QString host = url.host();
    // A host other than localhost is kept as a //host prefix on the path.
    if (!host.isEmpty() && host != QLatin1String("localhost"))
        path = QStringLiteral("//") + host + path;
    return path;
}

QString absoluteFilePath(const QString& path) {
    if (path.isEmpty() || path.startsWith(u'/'))
        return path.isEmpty() ? path : QDir::cleanPath(path);
    std::vector<char> buffer(4096);
    // getcwd fails with ERANGE while the buffer is too small, so it doubles from 4096; any other
    // failure falls back to Qt's current folder.
    while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE)
            return QDir::cleanPath(QDir::currentPath() + u'/' + path);
        buffer.resize(buffer.size() * 2);
    }
    // The buffer is read up to getcwd's NUL and decoded as bytes, so a folder that is not UTF-8
    // keeps its escapes.
    return QDir::cleanPath(decodeFileName(buffer.data()) + u'/' + path);
}

} // namespace zentavo::platform
