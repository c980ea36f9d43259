// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <vector>

// Regular-expression replacement shared by the "Replace by regular expression" action and the
// calculator's regex functions: the pattern compiled once with a bound on its work per match,
// and the replacement template parsed once against the pattern's groups.
//
// Replacement syntax: $0 and $& the whole match; $1 to $99 a group (two digits at most, so
// $11 is group 11: ${1}1 is group 1 followed by "1"); ${name} or ${12} a group by name or
// number; $$ one "$"; \U and \L upper- or lower-case what follows up to \E or the end; \\ one
// backslash. A "$" or "\" followed by anything else stands for itself.
namespace zentavo {

// Most backtracking steps one match may take before it gives up; keeps a pattern that backtracks
// without end (such as (a+)+$) to a few milliseconds per value.
inline constexpr int kRegexMatchLimit = 1000000;

struct TRegexOptions {
    bool CaseSensitive = true;
    bool EveryMatch = true;  // false: the first match only
    bool WholeValue = false; // the pattern must match the whole value, not a part of it
};

// A compiled pattern, or the library's message with the 0-based offset of the fault in the
// pattern as the user wrote it.
struct TRegexPattern {
    QRegularExpression Expression;
    QString Error;
    qsizetype ErrorOffset = -1;

    bool ok() const { return Error.isEmpty(); }
};

// Compiles the pattern (Perl syntax, Unicode properties for \w, \d and the like). Never throws:
// an invalid pattern gives the error and its offset.
TRegexPattern compileRegexPattern(const QString& pattern, bool caseSensitive, bool wholeValue);

// One piece of a parsed replacement: a literal text, or a group's text, with the case change in
// force where it stands.
struct TReplacementPart {
    enum Case : quint8 { Keep, Upper, Lower };
    QString Literal;
    int Group = -1; // -1: the literal
    Case CaseChange = Keep;
};

struct TReplacementTemplate {
    std::vector<TReplacementPart> Parts;
    QString Error; // empty when the template is usable
    qsizetype ErrorOffset = -1;

    bool ok() const { return Error.isEmpty(); }
};

// Parses a replacement against a pattern with captureCount groups and the given group names
// (index = group number, as QRegularExpression::namedCaptureGroups gives them). A reference to a
// group the pattern does not have, and an unclosed or empty "${", are errors. Never throws.
TReplacementTemplate parseReplacementTemplate(QStringView replacement, int captureCount,
                                              const QStringList& groupNames);

// The text of the template for one match. Never fails.
QString expandReplacement(const TReplacementTemplate& replacement,
                          const QRegularExpressionMatch& match);

// The value with the first or every match of the pattern replaced by the template; the value
// itself when nothing matches. An empty match between two characters is replaced like any
// other (x* on "ab" with every match gives the template around and between the letters). No
// value when a match gave up at the step limit.
std::optional<QString> regexReplace(QStringView value, const QRegularExpression& pattern,
                                    const TReplacementTemplate& replacement, bool everyMatch);

// Lone UTF-16 surrogates (the bytes of a file name that are not UTF-8 are kept as such) make the
// library refuse a whole text. The subject form of a text has each lone surrogate U+D800 + k as
// the code point U+10F800 + k of the last private-use plane; the text form turns them back.
// Both never fail; a text without lone surrogates stays as it is.
bool hasLoneSurrogate(QStringView text);
QString toRegexSubject(QStringView text);
QString fromRegexSubject(QStringView subject);

// The message of a match that gave up at the step limit.
QString regexLimitMessage();

// A compiled pattern with its parsed replacement and its options, ready for many values.
class TRegexReplacement {
public:
    TRegexReplacement(const QString& pattern, const QString& replacement, TRegexOptions options);

    // The pattern's error, else the replacement's; empty when both are usable.
    const TRegexPattern& Pattern() const { return m_pattern; }
    const TReplacementTemplate& Replacement() const { return m_replacement; }
    bool ok() const { return m_pattern.ok() && m_replacement.ok(); }

    // The replaced value; no value when a match gave up at the step limit or the rule is not
    // ok().
    std::optional<QString> Apply(QStringView value) const;

private:
    TRegexPattern m_pattern;
    TReplacementTemplate m_replacement;
    bool m_everyMatch = true;
};

} // namespace zentavo
