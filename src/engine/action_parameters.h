// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/action_kind.h"

#include <memory>

#include <QString>
#include <QStringView>

// Reading the parameters of an action line by position. Positions count from 1; every keyword
// that takes parameters is taken to be followed by exactly one character (the colon), whatever
// it really is. A line's final ";" closes its last parameter; a line without one (written by
// hand) ends its last parameter at the line's end.
namespace zentavo {

class TRegexReplacement;

// The parameters of one line, read once so that a list of actions can run over many files.
struct TActionParameters {
    TActionKind Kind = akNone;
    // Codes 0, 6, 7, 10: the text (code 0: trimmed, one leading "." removed); codes 8, 9: the
    // count text as stored.
    QString Text;
    // Code 1: the schema (trimmed), the mode (trimmed, upper-cased) and the separator.
    QString Schema;
    QString Mode;
    QString Separator;
    // Code 5.
    QString SearchText;
    QString Replacement;
    bool CaseSensitive = false;
    // Code 12: the pattern compiled and the replacement parsed, or their error.
    std::shared_ptr<const TRegexReplacement> Regex;
};

// The kind and the parameters of a line as the engine reads them. Never fails: a line that is
// no action gives akNone, a parameter missing from a malformed line is empty.
TActionParameters readActionParameters(QStringView line, bool isExtensionAction);

// From the 1-based position up to the line's end, without the line's final ";" when it has one;
// empty when the position lies at or past that end.
QString parameterToEnd(QStringView line, qsizetype position);
// From the 1-based position up to, not including, the line's first ";" (to the end without one);
// empty when that ";" lies before the position.
QString parameterToFirstSemicolon(QStringView line, qsizetype position);
// After the first occurrence of the key (case-sensitive) and one more character, up to the next
// ";" (to the end without one); empty when the key does not occur.
QString keyedParameter(QStringView line, QLatin1StringView key);
// Whether the upper-cased line holds "CASE_SENSITIVE;" at position 2 or later.
bool hasCaseSensitiveFlag(QStringView line);

// Where the parameters of a keyword start: the keyword's length plus the colon plus one.
qsizetype parameterPosition(TActionKind kind);

} // namespace zentavo
