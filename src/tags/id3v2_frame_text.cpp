// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/id3v2_frame_text.h"

#include "platform/text_codec.h"

#include <QStringList>

namespace zentavo {

namespace {

constexpr int kByteOrderMarkLength = 2;
constexpr int kLanguageLength = 3;
constexpr char16_t kByteOrderMark = 0xFEFF;
constexpr char16_t kSwappedByteOrderMark = 0xFFFE;

char16_t swapped(char16_t unit) {
    // Exchanges the two bytes of a unit, so 0xFFFE becomes 0xFEFF and back.
    return static_cast<char16_t>(unit << 8 | unit >> 8);
}

// The 16-bit units of the bytes in the byte order (an odd last byte is dropped).
std::u16string toUnits(QByteArrayView bytes, bool bigEndian) {
    std::u16string units;
    units.reserve(static_cast<size_t>(bytes.size() / 2));
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
        const auto first = static_cast<quint8>(bytes[i]);
        const auto second = static_cast<quint8>(bytes[i + 1]);
        // Bytes 00 41 give the unit 0x0041 when big-endian and 0x4100 when little-endian.
        units.push_back(
            static_cast<char16_t>(bigEndian ? first << 8 | second : second << 8 | first));
    }
    return units;
}

QString unitsText(std::u16string_view units) {
    // char16_t and QChar are both 16-bit units, so the buffer is read as QChar text directly, with
    // its length counted in units.
    return QString(reinterpret_cast<const QChar*>(units.data()),
                   static_cast<qsizetype>(units.size()));
}

// True when the two bytes at the start are the big-endian mark FE FF; the reader takes any
// other two bytes as the little-endian mark.
bool markIsBigEndian(QByteArrayView bytes) {
    return bytes.size() >= 2 && static_cast<quint8>(bytes[0]) == 0xFE &&
           static_cast<quint8>(bytes[1]) == 0xFF;
}

QByteArrayView afterMark(QByteArrayView bytes) {
    // The skip is clamped so that a body shorter than a mark gives an empty view instead of
    // slicing past the end.
    return bytes.sliced(qMin<qsizetype>(kByteOrderMarkLength, bytes.size()));
}

QString decodeBytes(QByteArrayView bytes, quint8 encoding) {
    return encoding == kId3EncodingUtf8 ? QString::fromUtf8(bytes) : platform::decodeAnsi(bytes);
}

QString joinByteValues(QByteArrayView bytes, quint8 encoding) {
    // One trailing zero only ends the last value, so it is dropped. For example, "A\0B\0" gives
    // "A" CR LF "B", and "A\0\0" still gives "A" followed by an empty value.
    if (bytes.endsWith('\0')) {
        bytes.chop(1);
    }
    QStringList values;
    qsizetype start = 0;
    while (true) {
        // Without a zero the rest of the bytes form the last value, so empty input gives a single
        // empty value and an empty text.
        const qsizetype zero = bytes.indexOf('\0', start);
        const qsizetype end = zero < 0 ? bytes.size() : zero;
        values.append(decodeBytes(bytes.sliced(start, end - start), encoding));
        if (zero < 0) {
            break;
        }
        start = zero + 1;
    }
    return values.join(QStringLiteral("\r\n"));
}

// Values after the first carry their own mark in a UTF-16 frame with marks; it selects the
// value's byte order and is not part of the text.
void applyValueMark(std::u16string& value) {
    if (value.empty()) {
        return;
    }
    // A swapped mark means this value's bytes run opposite to the frame's first mark. Swapping
    // every unit, the mark included, turns it into 0xFEFF, which the next check then removes.
    if (value.front() == kSwappedByteOrderMark) {
        for (char16_t& unit : value) {
            unit = swapped(unit);
        }
    }
    if (value.front() == kByteOrderMark) {
        value.erase(0, 1);
    }
}

QString joinUnitValues(std::u16string units, bool valuesHaveMarks) {
    if (!units.empty() && units.back() == 0) {
        units.pop_back();
    }
    QStringList values;
    size_t start = 0;
    while (true) {
        const size_t zero = units.find(char16_t(0), start);
        const size_t end = zero == std::u16string::npos ? units.size() : zero;
        std::u16string value = units.substr(start, end - start);
        // Only values after the first are checked here, because the first value's mark was already
        // consumed by afterMark in decodeTextFrame.
        if (valuesHaveMarks && start > 0) {
            applyValueMark(value);
        }
        values.append(unitsText(value));
        if (zero == std::u16string::npos) {
            break;
        }
        start = zero + 1;
    }
    return values.join(QStringLiteral("\r\n"));
}

quint8 encodingOf(QByteArrayView data) {
    // The data must not be empty, and both callers check this first. Unlike decodeTextFrame, an
    // out-of-range encoding byte is still skipped as an encoding byte and read as Latin-1.
    const auto encoding = static_cast<quint8>(data[0]);
    return encoding > kId3EncodingUtf8 ? kId3EncodingLatin1 : encoding;
}

// A text in the encoding up to its zero character: the text and the bytes after the zero
// character (none when the text runs to the end).
struct Terminated {
    QString text;
    QByteArrayView rest;
};

Terminated takeTerminated(QByteArrayView bytes, quint8 encoding) {
    if (encoding == kId3EncodingLatin1 || encoding == kId3EncodingUtf8) {
        const qsizetype zero = bytes.indexOf('\0');
        if (zero < 0) {
            return {decodeBytes(bytes, encoding), {}};
        }
        return {decodeBytes(bytes.first(zero), encoding), bytes.sliced(zero + 1)};
    }
    // UTF-16BE has no mark and keeps big-endian, while UTF-16 takes the order from its own leading
    // mark.
    bool bigEndian = true;
    if (encoding == kId3EncodingUtf16) {
        bigEndian = markIsBigEndian(bytes);
        bytes = afterMark(bytes);
    }
    const std::u16string units = toUnits(bytes, bigEndian);
    const size_t zero = units.find(char16_t(0));
    if (zero == std::u16string::npos) {
        return {unitsText(units), {}};
    }
    return {unitsText(std::u16string_view(units).substr(0, zero)),
            bytes.sliced(static_cast<qsizetype>(zero + 1) * 2)};
}

} // namespace

QString decodeTextFrame(QByteArrayView data) {
    if (data.isEmpty()) {
        return QString();
    }
    const auto encoding = static_cast<quint8>(data[0]);
    // The whole frame, its first byte included, is then decoded as Latin-1 values.
    if (encoding > kId3EncodingUtf8) {
        return joinByteValues(data, kId3EncodingLatin1);
    }
    const QByteArrayView body = data.sliced(1);
    switch (encoding) {
    case kId3EncodingUtf16:
        // The body's mark sets the order for every value, and later values may override it with
        // their own marks.
        return joinUnitValues(toUnits(afterMark(body), markIsBigEndian(body)), true);
    case kId3EncodingUtf16BE:
        return joinUnitValues(toUnits(body, true), false);
    default:
        return joinByteValues(body, encoding);
    }
}

TCommentFrame decodeCommentFrame(QByteArrayView data) {
    TCommentFrame comment;
    if (data.isEmpty()) {
        return comment;
    }
    const quint8 encoding = encodingOf(data);
    const QByteArrayView afterEncoding = data.sliced(1);
    // With fewer than three bytes after the encoding byte, the language is shorter and the body is
    // empty.
    comment.Language =
        afterEncoding.first(qMin<qsizetype>(kLanguageLength, afterEncoding.size())).toByteArray();
    const QByteArrayView body =
        afterEncoding.sliced(qMin<qsizetype>(kLanguageLength, afterEncoding.size()));
    const Terminated description = takeTerminated(body, encoding);
    comment.Description = description.text;
    QByteArrayView text = description.rest;
    if (encoding == kId3EncodingLatin1 || encoding == kId3EncodingUtf8) {
        comment.Text = takeTerminated(text, encoding).text;
        return comment;
    }
    // A UTF-16 text has a mark of its own after the description. Every zero unit is removed rather
    // than cut at the first one, so a trailing terminator and any inner zeros vanish.
    bool bigEndian = true;
    if (encoding == kId3EncodingUtf16) {
        bigEndian = markIsBigEndian(text);
        text = afterMark(text);
    }
    std::u16string units = toUnits(text, bigEndian);
    std::erase(units, char16_t(0));
    comment.Text = unitsText(units);
    return comment;
}

TUserUrlFrame decodeUserUrlFrame(QByteArrayView data) {
    TUserUrlFrame url;
    if (data.isEmpty()) {
        return url;
    }
    const Terminated description = takeTerminated(data.sliced(1), encodingOf(data));
    url.Description = description.text;
    // The URL is always read as Latin-1 up to its zero byte or the end, whatever the encoding byte
    // says.
    url.URL = takeTerminated(description.rest, kId3EncodingLatin1).text;
    return url;
}

} // namespace zentavo
