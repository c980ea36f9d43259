// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/regex_action.h"

#include "engine/action_kind.h"
#include "engine/action_parameters.h"

#include <QCoreApplication>

namespace zentavo {

namespace {

// Gives tr() the translation context "RegexAction" for regexActionError's messages.
struct RegexAction {
    Q_DECLARE_TR_FUNCTIONS(RegexAction)
};

// decodeRegexAction takes the first field beginning with this prefix as the replacement.
const QLatin1StringView kReplaceWithKey("REPLACE_WITH:");
const QLatin1StringView kCaseSensitiveFlag("CASE_SENSITIVE");
const QLatin1StringView kFirstMatchFlag("FIRST_MATCH");
const QLatin1StringView kWholeValueFlag("WHOLE_VALUE");

// "%" starts an escape and ";" separates fields; control characters and DEL are escaped so that
// the line stays one line.
bool needsEscape(QChar c) {
    return c == QLatin1Char('%') || c == QLatin1Char(';') || c.unicode() < 0x20 ||
           c.unicode() == 0x7F;
}

// Accepts upper- and lower-case digits; -1 marks a character that is not a hexadecimal digit.
int hexValue(QChar c) {
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return -1;
}

} // namespace

// Only characters below 0x80 are escaped, so both halves index kHex within range: ";" (0x3B)
// becomes "%3B", TAB "%09".
QString escapeRegexField(QStringView text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        if (!needsEscape(c)) {
            escaped.append(c);
            continue;
        }
        escaped.append(QLatin1Char('%'));
        escaped.append(QLatin1Char(kHex[c.unicode() >> 4]));
        escaped.append(QLatin1Char(kHex[c.unicode() & 15]));
    }
    return escaped;
}

// A "%" needs two more characters after it; a "%" followed by anything other than two hexadecimal
// digits is copied as it stands, so "50%" and "%zz" stay. "%3b" gives ";".
QString unescapeRegexField(QStringView text) {
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('%') && i + 2 < text.size()) {
            const int high = hexValue(text[i + 1]);
            const int low = hexValue(text[i + 2]);
            if (high >= 0 && low >= 0) {
                plain.append(QChar(char16_t(high * 16 + low)));
                i += 2;
                continue;
            }
        }
        plain.append(text[i]);
    }
    return plain;
}

// Pattern "a;b", replacement "x" and only CaseSensitive give
// "<keyword>:a%3Bb;REPLACE_WITH:x;CASE_SENSITIVE;". Every field ends with ";".
QString encodeRegexAction(const TRegexActionFields& fields) {
    QString line = actionKeyword(akRegexReplace) + QLatin1Char(':') +
                   escapeRegexField(fields.Pattern) + QLatin1Char(';') + kReplaceWithKey +
                   escapeRegexField(fields.Replacement) + QLatin1Char(';');
    // The flags are written in this fixed order; an unset flag writes nothing.
    for (const auto& [set, flag] : {std::pair{fields.CaseSensitive, kCaseSensitiveFlag},
                                    std::pair{fields.FirstMatchOnly, kFirstMatchFlag},
                                    std::pair{fields.WholeValue, kWholeValueFlag}}) {
        if (set)
            line += flag + QLatin1Char(';');
    }
    return line;
}

TRegexActionFields decodeRegexAction(QStringView line) {
    TRegexActionFields fields;
    // Taken as the offset where the pattern begins; a line that ends before it yields default
    // fields.
    const qsizetype from = parameterPosition(akRegexReplace) - 1;
    if (from >= line.size())
        return fields;
    bool first = true;
    bool replacementRead = false;
    // Splitting on ";" is sound because encoded fields hold no raw ";". The empty field after the
    // final ";" and unknown fields match nothing and are ignored.
    for (const QStringView field : line.sliced(from).split(QLatin1Char(';'))) {
        if (first) {
            fields.Pattern = unescapeRegexField(field);
            first = false;
        } else if (!replacementRead && field.startsWith(kReplaceWithKey)) {
            fields.Replacement = unescapeRegexField(field.sliced(kReplaceWithKey.size()));
            replacementRead = true;
        } else if (field.compare(kCaseSensitiveFlag, Qt::CaseInsensitive) == 0) {
            fields.CaseSensitive = true;
        } else if (field.compare(kFirstMatchFlag, Qt::CaseInsensitive) == 0) {
            fields.FirstMatchOnly = true;
        } else if (field.compare(kWholeValueFlag, Qt::CaseInsensitive) == 0) {
            fields.WholeValue = true;
        }
    }
    return fields;
}

// The pattern is reported before the replacement. The 0-based offset is shown from 1, so offset 3
// reads "position 4".
QString regexActionError(const TRegexReplacement& rule) {
    if (!rule.Pattern().ok())
        return RegexAction::tr("Invalid regular expression: %1 at position %2")
            .arg(rule.Pattern().Error)
            .arg(rule.Pattern().ErrorOffset + 1);
    if (!rule.Replacement().ok())
        return RegexAction::tr("Invalid replacement: %1").arg(rule.Replacement().Error);
    return QString();
}

} // namespace zentavo
