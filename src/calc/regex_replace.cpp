// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/regex_replace.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

namespace zentavo {

namespace {

// Exists only to give tr() a translation context for this file's messages.
struct RegexTexts {
    Q_DECLARE_TR_FUNCTIONS(RegexTexts)
};

const QString& limitPrefix() {
    // Built once and placed before every compiled pattern; the PCRE verb makes each match give up
    // after kRegexMatchLimit steps.
    static const QString prefix = QStringLiteral("(*LIMIT_MATCH=%1)").arg(kRegexMatchLimit);
    return prefix;
}

// The length of the pattern's leading option items such as (*UCP) or (*CRLF): they must stay at
// the very start, before the anchors of a whole-value match.
qsizetype leadingVerbsLength(QStringView pattern) {
    // Counts consecutive items made of "(*", upper-case letters, digits, "_" or "=", and ")". For
    // "(*UCP)(*CRLF)abc" it returns 13.
    qsizetype at = 0;
    while (pattern.sliced(at).startsWith(QLatin1StringView("(*"))) {
        qsizetype end = at + 2;
        while (end < pattern.size() &&
               (pattern[end].isUpper() || pattern[end].isDigit() ||
                pattern[end] == QLatin1Char('_') || pattern[end] == QLatin1Char('=')))
            ++end;
        // A "(*" that does not fit this form, such as "(*a)", ends the scan, and that text goes
        // after the anchor with the rest of the pattern.
        if (end >= pattern.size() || pattern[end] != QLatin1Char(')'))
            break;
        at = end + 1;
    }
    return at;
}

bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The text is taken by value so Keep can return it as it stands; the other two cases use the
// current locale's case rules.
QString changeCase(QString text, TReplacementPart::Case change) {
    switch (change) {
    case TReplacementPart::Upper:
        return QLocale().toUpper(text);
    case TReplacementPart::Lower:
        return QLocale().toLower(text);
    case TReplacementPart::Keep:
        break;
    }
    return text;
}

QString missingGroupMessage(QStringView reference, int captureCount) {
    // %n selects the plural form from captureCount before the reference fills %1.
    return RegexTexts::tr("the pattern has no group %1 (it has %n group(s))", nullptr, captureCount)
        .arg(reference);
}

// Walks the template once. Literal characters gather in m_literal and become one part when a
// group, a case switch or the end comes. Parsing stops at the first error.
class TemplateParser {
public:
    TemplateParser(QStringView text, int captureCount, const QStringList& names)
        : m_text(text), m_captureCount(captureCount), m_names(names) {}

    TReplacementTemplate parse() {
        qsizetype i = 0;
        // The loop ends as soon as an error is set; parse then clears Parts, so a failed template
        // never gives partial output.
        while (i < m_text.size() && m_result.ok()) {
            const QChar c = m_text[i];
            if (c == QLatin1Char('$'))
                i = dollar(i);
            else if (c == QLatin1Char('\\'))
                i = backslash(i);
            else {
                m_literal.append(c);
                ++i;
            }
        }
        flushLiteral();
        if (!m_result.ok())
            m_result.Parts.clear();
        return std::move(m_result);
    }

private:
    void flushLiteral() {
        if (m_literal.isEmpty())
            return;
        // A literal's case change is applied now, so its part stores Keep; group parts store
        // m_case and are converted at expansion.
        m_result.Parts.push_back({changeCase(m_literal, m_case), -1, TReplacementPart::Keep});
        m_literal.clear();
    }

    void addGroup(int group) {
        flushLiteral();
        m_result.Parts.push_back({QString(), group, m_case});
    }

    void fail(QString message, qsizetype offset) {
        m_result.Error = std::move(message);
        m_result.ErrorOffset = offset;
    }

    // A group by number; false (and the error set) when the pattern lacks it.
    bool numbered(QStringView digits, qsizetype offset, bool braced) {
        bool ok = false;
        const int group = digits.toInt(&ok);
        // The comma operator adds the group and then yields true. Because at most two digits are
        // read, toInt cannot overflow here.
        if (ok && group <= m_captureCount)
            return addGroup(group), true;
        QString message = missingGroupMessage(digits, m_captureCount);
        // The hint is given only for an unbraced two-digit reference whose first digit is a valid
        // group. For example, "$12" with one group suggests "${1}2".
        if (!braced && digits.size() == 2 && digits[0].digitValue() <= m_captureCount)
            message += RegexTexts::tr("; write ${%1}%2 for group %1 followed by %2")
                           .arg(digits.first(1))
                           .arg(digits.sliced(1));
        fail(message, offset);
        return false;
    }

    qsizetype dollar(qsizetype at) {
        const qsizetype next = at + 1;
        // A "$" at the very end stays literal.
        if (next >= m_text.size()) {
            m_literal.append(QLatin1Char('$'));
            return next;
        }
        const QChar c = m_text[next];
        if (c == QLatin1Char('$')) {
            m_literal.append(QLatin1Char('$'));
            return next + 1;
        }
        if (c == QLatin1Char('&')) {
            addGroup(0);
            return next + 1;
        }
        if (isDigit(c)) {
            // At most two digits are taken, so "$123" is group 12 followed by "3". The error
            // offset is the position of the "$".
            const qsizetype length = next + 1 < m_text.size() && isDigit(m_text[next + 1]) ? 2 : 1;
            numbered(m_text.sliced(next, length), at, false);
            return next + length;
        }
        if (c == QLatin1Char('{'))
            return braced(at);
        m_literal.append(QLatin1Char('$'));
        return next;
    }

    qsizetype braced(qsizetype at) {
        // at is the "$"; from skips the "${" to the first character of the name.
        const qsizetype from = at + 2;
        const qsizetype close = m_text.indexOf(QLatin1Char('}'), from);
        if (close < 0) {
            fail(RegexTexts::tr("\"${\" without its closing \"}\""), at);
            // Returning the end of the text stops the parse loop along with the error.
            return m_text.size();
        }
        const QStringView inside = m_text.sliced(from, close - from);
        if (inside.isEmpty()) {
            fail(RegexTexts::tr("\"${}\" names no group"), at);
            return close + 1;
        }
        // Braced digits are numbered without the two-digit hint; "${01}" is group 1.
        if (std::all_of(inside.begin(), inside.end(), isDigit)) {
            numbered(inside, at, true);
            return close + 1;
        }
        const qsizetype group = m_names.indexOf(inside.toString());
        // indexOf returns -1 for an unknown name. Index 0 is the whole match, which has no name,
        // so it is rejected as well.
        if (group <= 0) {
            fail(RegexTexts::tr("the pattern has no group named \"%1\"").arg(inside), at);
            return close + 1;
        }
        addGroup(int(group));
        return close + 1;
    }

    qsizetype backslash(qsizetype at) {
        const qsizetype next = at + 1;
        // A backslash at the end reads a null QChar and falls through to become a literal
        // backslash.
        const QChar c = next < m_text.size() ? m_text[next] : QChar();
        if (c == QLatin1Char('U') || c == QLatin1Char('L') || c == QLatin1Char('E')) {
            flushLiteral();
            m_case = c == QLatin1Char('U')   ? TReplacementPart::Upper
                     : c == QLatin1Char('L') ? TReplacementPart::Lower
                                             : TReplacementPart::Keep;
            return next + 1;
        }
        m_literal.append(QLatin1Char('\\'));
        // "\\" uses both characters for one backslash. Any other "\x" keeps the backslash and lets
        // x be read normally, so "\$1" is a backslash followed by group 1.
        return c == QLatin1Char('\\') ? next + 1 : next;
    }

    QStringView m_text;
    int m_captureCount;
    // This is a reference, so the parser must not outlive the list; parseReplacementTemplate calls
    // parse() at once.
    const QStringList& m_names;
    TReplacementTemplate m_result;
    QString m_literal;
    TReplacementPart::Case m_case = TReplacementPart::Keep;
};

// A lone surrogate 0xD800 + k maps to kSubjectBase + k. The highest, 0xDFFF, gives 0x10FFFF, the
// last valid code point.
constexpr char32_t kSubjectBase = 0x10F800;

std::optional<QString> replaceSubject(QStringView value, const QRegularExpression& pattern,
                                      const TReplacementTemplate& replacement, bool everyMatch) {
    // A match that gave up at the step limit is an invalid one.
    if (!everyMatch) {
        // First-match mode: the text before the match, then the expansion, then the rest after the
        // match.
        const QRegularExpressionMatch match = pattern.match(value);
        if (!match.isValid())
            return std::nullopt;
        if (!match.hasMatch())
            return value.toString();
        QString result = value.first(match.capturedStart()).toString();
        result += expandReplacement(replacement, match);
        result += value.sliced(match.capturedEnd());
        return result;
    }
    QString result;
    qsizetype copied = 0;
    bool emptyAtEnd = false;
    // The global iterator moves past empty matches itself, so the loop cannot stall on a pattern
    // like x*.
    QRegularExpressionMatchIterator matches = pattern.globalMatch(value);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        // This copies the unmatched text between the end of the previous match and the start of
        // this one.
        result += value.sliced(copied, match.capturedStart() - copied);
        result += expandReplacement(replacement, match);
        copied = match.capturedEnd();
        // This is recomputed on every match, so only the last match decides it.
        emptyAtEnd = match.capturedLength() == 0 && copied == value.size();
    }
    // After an empty match at the end there is nothing left to try, and the iterator ends with an
    // invalid match; any other invalid one gave up at the step limit.
    if (!matches.isValid() && !emptyAtEnd)
        return std::nullopt;
    // Appends the tail after the last match, or the whole value when nothing matched.
    result += value.sliced(copied);
    return result;
}

} // namespace

bool hasLoneSurrogate(QStringView text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A high surrogate followed by a low one is a valid pair and is skipped. A low surrogate
        // on its own, or a high surrogate without a following low one, is lone.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            return true;
    }
    return false;
}

QString toRegexSubject(QStringView text) {
    QString subject;
    subject.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            subject.append(text[i]);
            subject.append(text[++i]);
        } else if (text[i].isSurrogate()) {
            // For example, lone U+DC80 gives 0x10F800 + 0x480 = U+10FC80, written as a valid pair.
            const char32_t code = kSubjectBase + (text[i].unicode() - 0xD800);
            subject.append(QChar(QChar::highSurrogate(code)));
            subject.append(QChar(QChar::lowSurrogate(code)));
        } else {
            subject.append(text[i]);
        }
    }
    return subject;
}

QString fromRegexSubject(QStringView subject) {
    QString text;
    text.reserve(subject.size());
    for (qsizetype i = 0; i < subject.size(); ++i) {
        if (subject[i].isHighSurrogate() && i + 1 < subject.size() &&
            subject[i + 1].isLowSurrogate()) {
            const char32_t code = QChar::surrogateToUcs4(subject[i], subject[i + 1]);
            // Every pair at or above kSubjectBase becomes one UTF-16 unit again: U+10FC80 returns
            // to U+DC80.
            if (code >= kSubjectBase) {
                text.append(QChar(char16_t(0xD800 + (code - kSubjectBase))));
                ++i;
                continue;
            }
            text.append(subject[i]);
            text.append(subject[++i]);
        } else {
            text.append(subject[i]);
        }
    }
    return text;
}

TRegexPattern compileRegexPattern(const QString& pattern, bool caseSensitive, bool wholeValue) {
    // Unicode properties are always on, so \w, \d and the like follow Unicode.
    QRegularExpression::PatternOptions options = QRegularExpression::UseUnicodePropertiesOption;
    if (!caseSensitive)
        options |= QRegularExpression::CaseInsensitiveOption;
    const qsizetype verbs = wholeValue ? leadingVerbsLength(pattern) : 0;
    const QString anchorStart = wholeValue ? QStringLiteral("\\A(?:") : QString();
    // In whole-value mode the anchors wrap the pattern after its leading verbs. "(*UCP)a|b"
    // becomes prefix + "(*UCP)\A(?:a|b)\z"; the non-capturing group keeps the alternation inside
    // the anchors.
    QString compiled = limitPrefix() + pattern.first(verbs) + anchorStart + pattern.sliced(verbs);
    if (wholeValue)
        compiled += QStringLiteral(")\\z");
    TRegexPattern result;
    result.Expression = QRegularExpression(compiled, options);
    if (!result.Expression.isValid()) {
        result.Error = result.Expression.errorString();
        // Map the offset in the compiled text back to the pattern as written.
        qsizetype offset = result.Expression.patternErrorOffset() - limitPrefix().size();
        if (offset > verbs)
            offset = std::max(verbs, offset - anchorStart.size());
        result.ErrorOffset = std::clamp<qsizetype>(offset, 0, pattern.size());
        return result;
    }
    // Compiles the pattern now rather than at its first match, since one pattern serves many
    // values.
    result.Expression.optimize();
    return result;
}

TReplacementTemplate parseReplacementTemplate(QStringView replacement, int captureCount,
                                              const QStringList& groupNames) {
    return TemplateParser(replacement, captureCount, groupNames).parse();
}

QString expandReplacement(const TReplacementTemplate& replacement,
                          const QRegularExpressionMatch& match) {
    QString text;
    for (const TReplacementPart& part : replacement.Parts) {
        // Literal parts are copied. An unchanged group is appended as a view, and a group that
        // took no part adds empty text.
        if (part.Group < 0)
            text += part.Literal;
        else if (part.CaseChange == TReplacementPart::Keep)
            text += match.capturedView(part.Group);
        else
            text += changeCase(match.captured(part.Group), part.CaseChange);
    }
    return text;
}

std::optional<QString> regexReplace(QStringView value, const QRegularExpression& pattern,
                                    const TReplacementTemplate& replacement, bool everyMatch) {
    // Text without lone surrogates is matched as it stands. Otherwise, matching and expansion run
    // on the subject form and the whole result is mapped back.
    if (!hasLoneSurrogate(value))
        return replaceSubject(value, pattern, replacement, everyMatch);
    std::optional<QString> replaced =
        replaceSubject(toRegexSubject(value), pattern, replacement, everyMatch);
    if (replaced)
        replaced = fromRegexSubject(*replaced);
    return replaced;
}

QString regexLimitMessage() {
    return RegexTexts::tr("The regular expression gave up on this name after %1 steps; simplify "
                          "the pattern (nested repetitions such as (a+)+ backtrack without end)")
        .arg(kRegexMatchLimit);
}

// The replacement is parsed only when the pattern compiled; otherwise it stays default, and ok()
// is false through the pattern alone.
TRegexReplacement::TRegexReplacement(const QString& pattern, const QString& replacement,
                                     TRegexOptions options)
    : m_pattern(compileRegexPattern(pattern, options.CaseSensitive, options.WholeValue)),
      m_everyMatch(options.EveryMatch) {
    if (m_pattern.ok())
        m_replacement = parseReplacementTemplate(replacement, m_pattern.Expression.captureCount(),
                                                 m_pattern.Expression.namedCaptureGroups());
}

std::optional<QString> TRegexReplacement::Apply(QStringView value) const {
    // A rule that is not ok gives the same empty result as the step limit, so callers check ok()
    // first to tell the two apart.
    if (!ok())
        return std::nullopt;
    return regexReplace(value, m_pattern.Expression, m_replacement, m_everyMatch);
}

} // namespace zentavo
