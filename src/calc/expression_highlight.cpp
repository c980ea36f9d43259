// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/expression_highlight.h"

#include "calc/tokenizer.h"

namespace zentavo {

namespace {

bool isLineBreak(QChar c) {
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

// Only ASCII digits count, unlike QChar::isDigit, so digits of other scripts never start a number
// run.
bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isHexDigit(QChar c) {
    return isDigit(c) || (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

// The end of a comment that starts at pos, or pos when none starts there.
qsizetype commentEnd(QStringView text, qsizetype pos) {
    const QChar c = text[pos];
    const QChar next = pos + 1 < text.size() ? text[pos + 1] : QChar();
    // Returns the offset just past the closing text, or the end of the text when it is missing, so
    // "{ abc" is a single comment run to the end.
    auto closedBy = [&](QStringView close, qsizetype from) {
        const qsizetype at = text.indexOf(close, from);
        return at < 0 ? text.size() : at + close.size();
    };
    if (c == QLatin1Char('{'))
        return closedBy(u"}", pos + 1);
    if (c == QLatin1Char('(') && next == QLatin1Char('*'))
        return closedBy(u"*)", pos + 2);
    if (c == QLatin1Char('/') && next == QLatin1Char('*'))
        return closedBy(u"*/", pos + 2);
    // A line comment stops before the line break, which is left for the next run.
    if (c == QLatin1Char('/') && next == QLatin1Char('/')) {
        qsizetype end = pos + 2;
        while (end < text.size() && !isLineBreak(text[end]))
            ++end;
        return end;
    }
    return pos;
}

qsizetype stringEnd(QStringView text, qsizetype pos) {
    // Two quotes in a row are taken as one escaped quote and the scan goes on; a lone quote ends
    // the string just after it, a line break just before it. For "'a''b'" the result is 6, the
    // whole text.
    qsizetype end = pos + 1;
    while (end < text.size() && !isLineBreak(text[end])) {
        if (text[end++] != QLatin1Char('\''))
            continue;
        if (end < text.size() && text[end] == QLatin1Char('\''))
            ++end;
        else
            break;
    }
    return end;
}

qsizetype numberEnd(QStringView text, qsizetype pos) {
    qsizetype end = pos;
    // The caller enters here with "$" only when at least one hex digit follows it.
    if (text[pos] == QLatin1Char('$')) {
        ++end;
        while (end < text.size() && isHexDigit(text[end]))
            ++end;
        return end;
    }
    while (end < text.size()) {
        const QChar d = text[end];
        // A sign belongs to the number only right after an e or E, so "1e-5" is one run while
        // "1-5" splits at the minus. Digits, points and e letters are taken in any order, so
        // "1.2.3" is one run.
        const bool exponentSign =
            (d == QLatin1Char('+') || d == QLatin1Char('-')) &&
            (text[end - 1] == QLatin1Char('e') || text[end - 1] == QLatin1Char('E'));
        if (!isDigit(d) && d != QLatin1Char('.') && d != QLatin1Char('e') &&
            d != QLatin1Char('E') && !exponentSign)
            break;
        ++end;
    }
    return end;
}

void append(std::vector<THighlightRun>& runs, qsizetype start, qsizetype end,
            THighlightStyle style) {
    // Empty spans are dropped; a span that continues the last run with the same style lengthens
    // it, so "a b" with no keywords gives one default run of length 3.
    if (end <= start)
        return;
    if (!runs.empty() && runs.back().Style == style &&
        runs.back().Start + runs.back().Length == start) {
        runs.back().Length += int(end - start);
        return;
    }
    runs.push_back({int(start), int(end - start), style});
}

} // namespace

QSet<QString> highlightKeywords(const QString& commaText) {
    QSet<QString> keywords;
    for (const QString& item : commaText.split(QLatin1Char(','), Qt::SkipEmptyParts))
        keywords.insert(item.trimmed().toLower());
    // An item of spaces only survives SkipEmptyParts and trims to the empty text; this removes it.
    keywords.remove(QString());
    return keywords;
}

std::vector<THighlightRun> highlightRuns(QStringView text, const QSet<QString>& keywords) {
    std::vector<THighlightRun> runs;
    qsizetype pos = 0;
    while (pos < text.size()) {
        const QChar c = text[pos];
        qsizetype end = commentEnd(text, pos);
        // Comments are tried first, so "(*" opens a comment rather than being read as an operator,
        // and "{" always opens one.
        if (end > pos) {
            append(runs, pos, end, hsComment);
        } else if (c == QLatin1Char('\'')) {
            end = stringEnd(text, pos);
            append(runs, pos, end, hsString);
        } else if (isDigit(c) ||
                   (c == QLatin1Char('$') && pos + 1 < text.size() && isHexDigit(text[pos + 1]))) {
            end = numberEnd(text, pos);
            append(runs, pos, end, hsNumber);
        } else if (isIdentifierStart(c)) {
            end = pos + 1;
            while (end < text.size() && isIdentifierPart(text[end]))
                ++end;
            const bool keyword =
                keywords.contains(text.sliced(pos, end - pos).toString().toLower());
            append(runs, pos, end, keyword ? hsKeyword : hsDefault);
        } else {
            // Operators of two characters first, then of one.
            end = pos + 1;
            // A two-character operator is taken only when the pair itself is in the keyword set:
            // with ":=" as a keyword, ":=" becomes one keyword run, otherwise ":" stands alone.
            if (pos + 1 < text.size() && keywords.contains(text.sliced(pos, 2).toString()))
                end = pos + 2;
            const bool keyword = keywords.contains(text.sliced(pos, end - pos).toString());
            append(runs, pos, end, keyword ? hsKeyword : hsDefault);
        }
        // Every branch gives end > pos, so the loop always advances.
        pos = end;
    }
    return runs;
}

} // namespace zentavo
