#include "project/component_text.h"

namespace zentavo {

namespace {

const QString kLineEnd = QStringLiteral("\r\n");
const QString kContinuationIndent = QStringLiteral("    ");
constexpr qsizetype kUnitsPerLine = 64;

bool needsEscape(QChar c) {
    const char16_t u = c.unicode();
    return u < 32 || u > 127 || u == u'\'';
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

namespace {

void appendComponentString(QString& out, QStringView value) {
    const qsizetype n = value.size();
    if (n == 0) {
        out += QStringLiteral("''");
        return;
    }
    if (n > kUnitsPerLine) {
        out += kLineEnd;
        out += kContinuationIndent;
    }
    // Positions are 0-based here; q is where the current output line's share of the value starts.
    qsizetype q = 0;
    qsizetype i = 0;
    while (i < n) {
        qsizetype d;
        if (needsEscape(value[i])) {
            out += QLatin1Char('#');
            out += QString::number(value[i].unicode());
            d = i + 1;
        } else {
            qsizetype end = i + 1;
            while (end < n && !needsEscape(value[end]) && end - q < kUnitsPerLine) {
                ++end;
            }
            out += QLatin1Char('\'');
            out += value.mid(i, end - i);
            out += QLatin1Char('\'');
            d = end;
        }
        if (d - q >= kUnitsPerLine && d < n) {
            out += QStringLiteral(" +");
            out += kLineEnd;
            out += kContinuationIndent;
            q = d;
        }
        i = d;
    }
}

} // namespace

QString writeComponentString(QStringView value) {
    QString out;
    appendComponentString(out, value);
    return out;
}

QString writeComponentText(const ComponentObject& object) {
    QString out = QStringLiteral("object ") + object.className + kLineEnd;
    for (const ComponentProperty& p : object.properties) {
        out += QStringLiteral("  ");
        out += p.name;
        out += QStringLiteral(" = ");
        switch (p.kind) {
        case ComponentValueKind::String:
            appendComponentString(out, p.text);
            break;
        case ComponentValueKind::Integer:
            out += QString::number(p.integer);
            break;
        case ComponentValueKind::Boolean:
            out += p.boolean ? QStringLiteral("True") : QStringLiteral("False");
            break;
        }
        out += kLineEnd;
    }
    out += QStringLiteral("end") + kLineEnd;
    return out;
}

} // namespace zentavo
