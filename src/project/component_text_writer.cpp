// SPDX-License-Identifier: GPL-3.0-or-later
#include "project/component_text.h"

#include "platform/text_codec.h"

namespace zentavo {

namespace {

constexpr QLatin1StringView kLineEnd{"\r\n"};
constexpr QLatin1StringView kContinuation{" +\r\n    "};
constexpr qsizetype kUnitsPerLine = 64;

bool needsEscape(char16_t u) {
    return u < 32 || u > 127 || u == u'\'';
}

// The writer's output is ASCII only, so it is built as bytes: the same text in UTF-8, without a
// UTF-16 copy to convert afterwards.
class AsciiOut {
public:
    explicit AsciiOut(QByteArray& bytes) : m_bytes(bytes) {}

    void put(char c) { m_bytes.append(c); }
    void put(QLatin1StringView text) { m_bytes.append(text.data(), text.size()); }
    // Units the caller knows to be ASCII.
    void putUnits(QStringView units) {
        const qsizetype at = m_bytes.size();
        m_bytes.resize(at + units.size());
        char* out = m_bytes.data() + at;
        for (const QChar c : units) {
            *out++ = char(c.unicode());
        }
    }
    // Names, which are ASCII identifiers but for a caller's own choice.
    void putText(QStringView text) { platform::appendUtf8(m_bytes, text); }
    void putNumber(qint64 value) {
        char digits[24];
        char* end = digits + sizeof digits;
        char* p = end;
        const bool negative = value < 0;
        quint64 v = negative ? quint64(0) - quint64(value) : quint64(value);
        do {
            *--p = char('0' + v % 10);
            v /= 10;
        } while (v != 0);
        if (negative) {
            *--p = '-';
        }
        m_bytes.append(p, end - p);
    }

private:
    QByteArray& m_bytes;
};

void appendComponentString(AsciiOut& out, QStringView value) {
    const qsizetype n = value.size();
    if (n == 0) {
        out.put(QLatin1StringView("''"));
        return;
    }
    if (n > kUnitsPerLine) {
        out.put(kLineEnd);
        out.put(QLatin1StringView("    "));
    }
    // Positions are 0-based here; q is where the current output line's share of the value starts.
    qsizetype q = 0;
    qsizetype i = 0;
    while (i < n) {
        qsizetype d;
        if (needsEscape(value[i].unicode())) {
            out.put('#');
            out.putNumber(value[i].unicode());
            d = i + 1;
        } else {
            qsizetype end = i + 1;
            while (end < n && !needsEscape(value[end].unicode()) && end - q < kUnitsPerLine) {
                ++end;
            }
            out.put('\'');
            out.putUnits(value.mid(i, end - i));
            out.put('\'');
            d = end;
        }
        if (d - q >= kUnitsPerLine && d < n) {
            out.put(kContinuation);
            q = d;
        }
        i = d;
    }
}

// Room for the usual text: a string grows by its quotes, line splits and line-break escapes by
// about a quarter; more escapes let the block grow on demand.
qsizetype estimatedSize(const ComponentObject& object) {
    qsizetype size = object.className.size() + 16;
    for (const ComponentProperty& p : object.properties) {
        size += p.name.size() + 24 + p.text.size() + p.text.size() / 4;
    }
    return size;
}

} // namespace

ComponentProperty ComponentProperty::ofString(QString name, QString value) {
    ComponentProperty p;
    p.name = std::move(name);
    p.kind = ComponentValueKind::String;
    p.text = std::move(value);
    return p;
}

ComponentProperty ComponentProperty::ofInteger(QString name, int value) {
    ComponentProperty p;
    p.name = std::move(name);
    p.kind = ComponentValueKind::Integer;
    p.integer = value;
    return p;
}

ComponentProperty ComponentProperty::ofBoolean(QString name, bool value) {
    ComponentProperty p;
    p.name = std::move(name);
    p.kind = ComponentValueKind::Boolean;
    p.boolean = value;
    return p;
}

QString writeComponentString(QStringView value) {
    QByteArray bytes;
    AsciiOut out(bytes);
    appendComponentString(out, value);
    return QString::fromLatin1(bytes);
}

QByteArray writeComponentBytes(const ComponentObject& object, QByteArrayView prefix) {
    QByteArray bytes;
    bytes.reserve(prefix.size() + estimatedSize(object));
    bytes.append(prefix);
    AsciiOut out(bytes);
    out.put(QLatin1StringView("object "));
    out.putText(object.className);
    out.put(kLineEnd);
    for (const ComponentProperty& p : object.properties) {
        out.put(QLatin1StringView("  "));
        out.putText(p.name);
        out.put(QLatin1StringView(" = "));
        switch (p.kind) {
        case ComponentValueKind::String:
            appendComponentString(out, p.text);
            break;
        case ComponentValueKind::Integer:
            out.putNumber(p.integer);
            break;
        case ComponentValueKind::Boolean:
            out.put(p.boolean ? QLatin1StringView("True") : QLatin1StringView("False"));
            break;
        }
        out.put(kLineEnd);
    }
    out.put(QLatin1StringView("end"));
    out.put(kLineEnd);
    return bytes;
}

QString writeComponentText(const ComponentObject& object) {
    return QString::fromUtf8(writeComponentBytes(object));
}

} // namespace zentavo
