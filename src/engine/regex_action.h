// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/regex_replace.h"

#include <QString>
#include <QStringView>

// The line of a "Replace by regular expression" action:
//
//     REGEX_REPLACE:<pattern>;REPLACE_WITH:<replacement>;[CASE_SENSITIVE;][FIRST_MATCH;][WHOLE_VALUE;]
//
// The pattern and the replacement are written with "%", ";" and the control characters as "%"
// and two hexadecimal digits ("%3B" for ";"), so that any text, the keywords included, reads back
// unchanged and the line stays one line. Without a flag the match ignores case, replaces every
// match and may match a part of the value.
namespace zentavo {

struct TRegexActionFields {
    QString Pattern;
    QString Replacement;
    bool CaseSensitive = false;
    bool FirstMatchOnly = false;
    bool WholeValue = false;

    TRegexOptions options() const { return {CaseSensitive, !FirstMatchOnly, WholeValue}; }
};

// The text with "%", ";" and control characters escaped. Never fails.
QString escapeRegexField(QStringView text);
// The text with every "%" and two hexadecimal digits replaced by that character; any other "%"
// stays as it is. Never fails.
QString unescapeRegexField(QStringView text);

// The line for the fields.
QString encodeRegexAction(const TRegexActionFields& fields);
// The fields of a line (its keyword is not checked). Never fails: a malformed line gives what can
// be read, missing parts empty and flags unset.
TRegexActionFields decodeRegexAction(QStringView line);

// The message of a rule that cannot run ("Invalid regular expression: ... at position 4");
// empty when it can.
QString regexActionError(const TRegexReplacement& rule);

} // namespace zentavo
