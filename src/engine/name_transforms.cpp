// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/name_transforms.h"

#include <QLocale>

namespace zentavo {

namespace {

// Upper case with one unit per unit, so positions found in it are positions in the value. The
// locale's mapping is used when it keeps the length (it nearly always does); a text in which it
// does not (a German sharp s becomes "SS") falls back to the one-to-one simple mapping, which
// cannot move a position.
QString upperForSearch(QStringView value, const QLocale& locale) {
    QString upper = locale.toUpper(value.toString());
    if (upper.size() == value.size())
        return upper;
    upper = value.toString();
    for (qsizetype i = 0; i < upper.size(); ++i) {
        if (upper[i].isHighSurrogate() && i + 1 < upper.size() && upper[i + 1].isLowSurrogate()) {
            const char32_t mapped = QChar::toUpper(QChar::surrogateToUcs4(upper[i], upper[i + 1]));
            if (QChar::requiresSurrogates(mapped)) {
                upper[i] = QChar(QChar::highSurrogate(mapped));
                upper[i + 1] = QChar(QChar::lowSurrogate(mapped));
            }
            ++i;
        } else {
            upper[i] = upper[i].toUpper();
        }
    }
    return upper;
}

} // namespace

QString toUpperCase(QStringView value) {
    return QLocale().toUpper(value.toString());
}

QString toLowerCase(QStringView value) {
    // Plain ASCII lowers the same in every locale but the Turkic ones, where "I" becomes a
    // dotless "ı"; so the common names skip the locale's full case mapping.
    bool hasCapitalI = false;
    for (const QChar c : value) {
        if (c.unicode() >= 0x80)
            return QLocale().toLower(value.toString());
        hasCapitalI = hasCapitalI || c == u'I';
    }
    if (hasCapitalI) {
        const QLocale::Language language = QLocale().language();
        if (language == QLocale::Turkish || language == QLocale::Azerbaijani)
            return QLocale().toLower(value.toString());
    }
    QString lower(value.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(lower.data());
    for (const QChar c : value) {
        const char16_t u = c.unicode();
        *out++ = u >= u'A' && u <= u'Z' ? char16_t(u + (u'a' - u'A')) : u;
    }
    return lower;
}

QString firstToUpper(QStringView value) {
    if (value.isEmpty())
        return QString();
    const qsizetype firstLength =
        value.size() > 1 && value[0].isHighSurrogate() && value[1].isLowSurrogate() ? 2 : 1;
    return QLocale().toUpper(value.first(firstLength).toString()) + value.sliced(firstLength);
}

QString replaceSubstring(QStringView value, QStringView search, QStringView replacement,
                         bool caseSensitive) {
    if (search.isEmpty())
        return value.toString();
    QString haystackStore;
    QString needleStore;
    QStringView haystack = value;
    QStringView needle = search;
    if (!caseSensitive) {
        const QLocale locale;
        haystackStore = upperForSearch(value, locale);
        needleStore = upperForSearch(search, locale);
        haystack = haystackStore;
        needle = needleStore;
    }
    QString out;
    qsizetype from = 0;
    for (qsizetype at = haystack.indexOf(needle); at >= 0; at = haystack.indexOf(needle, from)) {
        out += value.sliced(from, at - from);
        out += replacement;
        from = at + needle.size();
    }
    out += value.sliced(from);
    return out;
}

QString cutPrefix(QStringView value, int count) {
    if (count <= 0)
        return value.toString();
    if (count >= value.size())
        return QString();
    return value.sliced(count).toString();
}

QString cutSuffix(QStringView value, int count) {
    if (count <= 0)
        return value.toString();
    if (count >= value.size())
        return QString();
    return value.first(value.size() - count).toString();
}

} // namespace zentavo
