// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text_codec.h"

#include "platform/ascii_run.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <array>

namespace zentavo::platform {

namespace {

// Windows-1252 bytes 0x80..0x9F; the undefined ones keep their own value.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// A stateless decoder keeps nothing between calls, so an incomplete sequence at the end of the
// bytes is not held back waiting for more input; it comes out as U+FFFD with the rest.
QString decodeWith(QStringConverter::Encoding encoding, QByteArrayView bytes) {
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    return decoder.decode(bytes);
}

} // namespace

// The result lambda writes markLength on every return path, so a caller's variable holds 0 after
// the Ansi case too.
TextEncoding detectByteOrderMark(QByteArrayView bytes, int* markLength) {
    auto result = [&](TextEncoding e, int length) {
        if (markLength)
            *markLength = length;
        return e;
    };
    // The bytes are compared as unsigned char, so tests such as == 0xEF hold where plain char is
    // signed.
    const auto b = [&](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    if (bytes.size() >= 3 && b(0) == 0xEF && b(1) == 0xBB && b(2) == 0xBF)
        return result(TextEncoding::Utf8, 3);
    if (bytes.size() >= 2 && b(0) == 0xFF && b(1) == 0xFE)
        return result(TextEncoding::Utf16LE, 2);
    if (bytes.size() >= 2 && b(0) == 0xFE && b(1) == 0xFF)
        return result(TextEncoding::Utf16BE, 2);
    return result(TextEncoding::Ansi, 0);
}

QString decodeText(QByteArrayView bytes, TextEncoding encoding) {
    int mark = 0;
    // The mark is skipped only when it announces the encoding asked for. Bytes starting EF BB BF
    // decoded as Utf16LE keep those three bytes as data. Decoded as Ansi, the mark still counts as
    // data, because detection reports Utf8 rather than Ansi.
    if (detectByteOrderMark(bytes, &mark) != encoding)
        mark = 0;
    const QByteArrayView body = bytes.sliced(mark);
    switch (encoding) {
    case TextEncoding::Utf8:
        return decodeWith(QStringConverter::Utf8, body);
    case TextEncoding::Utf16LE:
        return decodeWith(QStringConverter::Utf16LE, body);
    case TextEncoding::Utf16BE:
        return decodeWith(QStringConverter::Utf16BE, body);
    case TextEncoding::Ansi:
        break;
    }
    // Ansi leaves the switch here; its mark length is 0, so body is the whole input.
    return decodeAnsi(body);
}

QString decodeTextAuto(QByteArrayView bytes, TextEncoding* detected) {
    const TextEncoding encoding = detectByteOrderMark(bytes);
    if (detected)
        *detected = encoding;
    // Passing the detected encoding on makes decodeText skip exactly the mark that was found.
    return decodeText(bytes, encoding);
}

QByteArray encodeText(QStringView text, TextEncoding encoding, bool withMark) {
    QByteArray out;
    switch (encoding) {
    case TextEncoding::Utf16LE: {
        if (withMark)
            out.append("\xFF\xFE", 2);
        QStringEncoder enc(QStringConverter::Utf16LE);
        out.append(enc.encode(text));
        return out;
    }
    case TextEncoding::Utf16BE: {
        if (withMark)
            out.append("\xFE\xFF", 2);
        QStringEncoder enc(QStringConverter::Utf16BE);
        out.append(enc.encode(text));
        return out;
    }
    case TextEncoding::Utf8:
        if (withMark)
            out.append("\xEF\xBB\xBF", 3);
        break;
    case TextEncoding::Ansi:
        break;
    }
    // Utf8 and Ansi both end here and write the same UTF-8 bytes; only Utf8 can be given a mark.
    appendUtf8(out, text);
    return out;
}

qsizetype writeUtf8UpToSurrogate(char*& p, QStringView text) {
    const char16_t* units = text.utf16();
    const qsizetype n = text.size();
    // The units that narrowAsciiRun handles are counted by its return value, and p is moved past
    // that many bytes before the loop takes up unit i.
    qsizetype i = narrowAsciiRun(p, units, n);
    p += i;
    for (; i < n; ++i) {
        const char16_t c = units[i];
        if (c < 0x80) {
            *p++ = char(c);
        } else if (c < 0x800) {
            *p++ = char(0xC0 | (c >> 6));
            *p++ = char(0x80 | (c & 0x3F));
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            break; // pairs and unpaired halves go through Qt's own rules below
        } else {
            *p++ = char(0xE0 | (c >> 12));
            *p++ = char(0x80 | ((c >> 6) & 0x3F));
            *p++ = char(0x80 | (c & 0x3F));
        }
    }
    // The returned index is that of the first surrogate, or the text's size when there is none.
    return i;
}

void appendUtf8(QByteArray& out, QStringView text) {
    const qsizetype start = out.size();
    // Three bytes is the most one UTF-16 unit outside a surrogate pair takes.
    out.resize(start + text.size() * 3);
    char* p = out.data() + start;
    const qsizetype done = writeUtf8UpToSurrogate(p, text);
    // The array is cut back to the bytes actually written. For "aé" at start 0, six bytes are
    // reserved, three written, and the size becomes 3.
    out.resize(p - out.constData());
    if (done < text.size())
        out.append(text.mid(done).toUtf8());
}

bool isValidUtf8(QByteArrayView bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int extra = 0;
        unsigned char lo = 0x80, hi = 0xBF; // allowed range of the second byte
        if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            if (c == 0xE0)
                lo = 0xA0; // no overlong forms
            else if (c == 0xED)
                hi = 0x9F; // no surrogates
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            if (c == 0xF0)
                lo = 0x90;
            else if (c == 0xF4)
                hi = 0x8F; // nothing beyond U+10FFFF
        } else {
            // This rejects stray continuation bytes 80..BF, the overlong leads C0 and C1, and
            // F5..FF.
            return false;
        }
        // The sequence's last byte, at i + extra, must lie inside the input: C3 as the last of 2
        // bytes (i = 1) fails because 1 + 1 >= 2.
        if (i + extra >= n)
            return false;
        if (p[i + 1] < lo || p[i + 1] > hi)
            return false;
        for (int k = 2; k <= extra; ++k) {
            if (p[i + k] < 0x80 || p[i + k] > 0xBF)
                return false;
        }
        i += extra + 1;
    }
    return true;
}

QString decodeAnsi(QByteArrayView bytes) {
    // The empty input is valid UTF-8 and gives the empty string.
    if (isValidUtf8(bytes))
        return QString::fromUtf8(bytes);
    return decodeWindows1252(bytes);
}

QString decodeWindows1252(QByteArrayView bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        // Bytes outside 0x80..0x9F keep their own value as the code point; the others are read
        // from kCp1252High[c - 0x80], so 0x85 reads entry 5.
        out[i] = (c >= 0x80 && c < 0xA0) ? QChar(kCp1252High[c - 0x80]) : QChar(c);
    }
    return text;
}

QByteArray encodeWindows1252(QStringView text, char replacement) {
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        // ASCII and 0xA0..0xFF are written as the same byte; everything else is looked up in the
        // table below.
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out.append(static_cast<char>(u));
            continue;
        }
        if (QChar::isHighSurrogate(u) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        char byte = replacement;
        // A linear search over the 32 entries; the undefined bytes hold their own value in the
        // table, so U+0081 goes back to byte 0x81.
        for (int k = 0; k < 32; ++k) {
            if (kCp1252High[k] == u) {
                byte = static_cast<char>(0x80 + k);
                break;
            }
        }
        out.append(byte);
    }
    return out;
}

} // namespace zentavo::platform
