// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/cell_compare.h"

#include "grid/number_text.h"

#include <cmath>

namespace zentavo {

namespace {

// Brings the results of the collator and QString::compare, which can be any int, to -1, 0 or 1.
int sign(int value) {
    return value < 0 ? -1 : (value > 0 ? 1 : 0);
}

int compareNumbers(double a, double b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}

// Only a-z: this comparison upper-cases the letters of the basic Latin alphabet and nothing else.
QString upperBasicLatin(const QString& text) {
    QString result = text;
    // Subtracting 32 maps 'a' (97) to 'A' (65). Characters outside a-z stay as they are, so "é" is
    // not upper-cased.
    for (QChar& ch : result) {
        if (ch >= u'a' && ch <= u'z')
            ch = QChar(ch.unicode() - 32);
    }
    return result;
}

// Removes only the first occurrence, wherever it stands, not only at the start or end. For
// example, withoutFirst("$12$", "$") gives "12$".
QString withoutFirst(QString text, const QString& part) {
    if (!part.isEmpty()) {
        const qsizetype at = text.indexOf(part);
        if (at >= 0)
            text.remove(at, part.size());
    }
    return text;
}

bool isNumericStyle(TSortStyle style) {
    return style == ssNumeric || style == ssFinancial;
}

} // namespace

TCellComparer::TCellComparer(TSortStyle style, const QLocale& locale, const QString& prefix,
                             const QString& suffix, bool extendedRules)
    : m_style(style), m_locale(locale), m_prefix(prefix), m_suffix(suffix),
      m_extended(extendedRules) {
    // The collator exists only for these three styles. key, compareKeys and addCollatedKey
    // dereference it only on the paths those styles reach.
    if (style == ssAnsiAlphaCase || style == ssAnsiAlphaNoCase || style == ssNatural) {
        // Qt's collator of the C locale (LANG=C, C.UTF-8) compares code points and ignores the
        // numeric mode and case; natural order then collates by the language-neutral rules.
        const bool plain = style == ssNatural && locale.language() == QLocale::C;
        // In the C locale, natural order collates as English (United States) instead of the C
        // locale's code-point order.
        const QLocale collation = plain ? QLocale(QLocale::English, QLocale::UnitedStates) : locale;
        m_collator.emplace(collation);
        m_collator->setCaseSensitivity(style == ssAnsiAlphaCase ? Qt::CaseSensitive
                                                                : Qt::CaseInsensitive);
        m_collator->setNumericMode(style == ssNatural);
        if (style == ssNatural)
            m_plainKeys = TNaturalAsciiKeys::forLocale(collation);
    }
    // The date reader exists only for ssDate, which is the only case of key that uses it.
    if (style == ssDate)
        m_dates.emplace(locale);
}

TCellKey TCellComparer::key(const QString& cell) const {
    TCellKey result;
    switch (m_style) {
    case ssNumeric:
    case ssFinancial: {
        QString text = cell;
        // The prefix comes off first and then the suffix. For example, with prefix "$" and suffix
        // " USD", the cell "$12 USD" reads as "12".
        if (m_extended)
            text = withoutFirst(withoutFirst(text, m_prefix), m_suffix);
        // An empty cell keeps rank 0 and the number 0, so it sorts like the number zero. The order
        // is then "-1", "", "5", and after them any unreadable text.
        if (text.isEmpty())
            return result;
        const std::optional<double> value =
            parseLocaleNumber(text, m_locale, m_style == ssFinancial);
        // A NaN result counts as unreadable, the same as a failed parse.
        if (value && !std::isnan(*value))
            result.number = *value;
        else
            result.rank = 1;
        return result;
    }
    case ssDate:
        if (!cell.isEmpty()) {
            // A date that cannot be read keeps number 0 and sorts with the serial 0.
            if (const std::optional<double> serial = m_dates->readSerial(cell))
                result.number = *serial;
        }
        return result;
    case ssBoolean: {
        const QString text = m_extended ? cell.trimmed() : cell;
        // Under the basic rules only "true", in any case, is 1, and every other text is 0, the
        // empty one included. Under the extended rules the text is also trimmed first.
        bool value = text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
        if (m_extended && !value)
            value = text.compare(QLatin1String("t"), Qt::CaseInsensitive) == 0 || text == u"1" ||
                    text == u"+";
        result.number = value ? 1 : 0;
        return result;
    }
    case ssAlphaNoCase:
        result.text = upperBasicLatin(cell);
        return result;
    case ssAnsiAlphaCase:
    case ssAnsiAlphaNoCase:
        result.collated = m_collator->sortKey(cell);
        return result;
    case ssNatural:
        result.text = cell;
        // The plain key is tried first. If that fails, plainKey is cleared, since the attempt may
        // have left bytes in it, and the collator's key is used instead.
        result.plain = m_plainKeys && m_plainKeys->key(cell, result.plainKey);
        if (!result.plain) {
            result.plainKey.clear();
            result.collated = m_collator->sortKey(cell);
        }
        return result;
    default:
        result.text = cell;
        return result;
    }
}

int TCellComparer::compareKeys(const TCellKey& a, const TCellKey& b) const {
    // Unreadable texts (rank 1) come after all numbers and compare equal among themselves. Numbers
    // are compared only within rank 0.
    if (isNumericStyle(m_style)) {
        if (a.rank != b.rank)
            return a.rank < b.rank ? -1 : 1;
        return a.rank == 0 ? compareNumbers(a.number, b.number) : 0;
    }
    switch (m_style) {
    case ssDate:
    case ssBoolean:
        return compareNumbers(a.number, b.number);
    case ssAnsiAlphaCase:
    case ssAnsiAlphaNoCase:
        // Both keys must come from key() of a comparer with this style, because collated is
        // dereferenced without a check.
        return sign(a.collated->compare(*b.collated));
    case ssNatural: {
        int order = 0;
        // Two plain keys compare as bytes and two collated keys by the collator. A mixed pair
        // falls back to collating the two texts. A plain key given a collated key by
        // addCollatedKey takes the second path when its partner is not plain.
        if (a.plain && b.plain)
            order = TNaturalAsciiKeys::compare(a.plainKey, b.plainKey);
        else if (a.collated && b.collated)
            order = a.collated->compare(*b.collated);
        else
            order = m_collator->compare(a.text, b.text);
        // Texts equal under collation are ordered by their code units, so "a" and "A" never
        // compare as equal and the order between them is fixed.
        return order ? sign(order) : sign(QString::compare(a.text, b.text, Qt::CaseSensitive));
    }
    default:
        return sign(QString::compare(a.text, b.text, Qt::CaseSensitive));
    }
}

void TCellComparer::addCollatedKey(TCellKey& key) const {
    // Only a plain key that has no collated key yet gets one. Keys of other styles have plain
    // false and are left alone.
    if (key.plain && !key.collated)
        key.collated = m_collator->sortKey(key.text);
}

int compareCells(TSortStyle style, const QString& a, const QString& b, const QLocale& locale) {
    // Builds a new comparer, with its collator, on every call. A sort should make one comparer and
    // compare the keys that key() gives.
    return TCellComparer(style, locale).compare(a, b);
}

} // namespace zentavo
