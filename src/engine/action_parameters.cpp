// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/action_parameters.h"

#include "engine/regex_action.h"
#include "engine/text_rules.h"

namespace zentavo {

namespace {

// Keys are searched in the line as written, so they match only in upper case; the case-sensitive
// flag alone is searched in the upper-cased line.
const QLatin1StringView kApplyingKey("APPLYING");
const QLatin1StringView kSeparatorKey("SEPARATOR");
const QLatin1StringView kReplaceWithKey("REPLACE_WITH");
const QLatin1StringView kCaseSensitiveFlag("CASE_SENSITIVE;");

// For example, "CHANGE_EXTENSION: .txt;" gives " .txt", then ".txt" when trimmed, then "txt"; only
// one dot goes, so "..txt" gives ".txt".
QString extensionParameter(QStringView line) {
    QString extension = trimBlanks(parameterToEnd(line, parameterPosition(akChangeExtension)));
    if (extension.startsWith(QLatin1Char('.')))
        extension.remove(0, 1);
    return extension;
}

} // namespace

qsizetype parameterPosition(TActionKind kind) {
    // "ADD_PREFIX" has 10 characters, so its parameters start at position 12, the character after
    // "ADD_PREFIX:".
    return actionKeyword(kind).size() + 2;
}

QString parameterToEnd(QStringView line, qsizetype position) {
    // Turns the 1-based position into a 0-based index.
    const qsizetype from = position - 1;
    // A hand-written line may lack the closing ";"; its last character then belongs to the text.
    const qsizetype to = line.endsWith(QLatin1Char(';')) ? line.size() - 1 : line.size();
    // A line too short to reach its parameters, or an empty one such as "ADD_PREFIX:;" (from 11,
    // to 11), gives an empty text.
    if (from < 0 || from >= to)
        return QString();
    return line.sliced(from, to - from).toString();
}

QString parameterToFirstSemicolon(QStringView line, qsizetype position) {
    const qsizetype from = position - 1;
    // The search starts at the line's beginning; for "USE_NUMERIC_SCHEMA:0001;APPLYING:..." it
    // gives index 23 and the slice 19..23, "0001".
    qsizetype to = line.indexOf(QLatin1Char(';'));
    if (to < 0)
        to = line.size();
    if (from < 0 || from >= to)
        return QString();
    return line.sliced(from, to - from).toString();
}

QString keyedParameter(QStringView line, QLatin1StringView key) {
    // The first occurrence anywhere counts, one inside an earlier parameter's text included.
    const qsizetype at = line.indexOf(key);
    if (at < 0)
        return QString();
    // This skips the key and the one character taken to be its colon; in "SEPARATOR:_;" that
    // leaves "_".
    const qsizetype from = at + key.size() + 1;
    // A key at the very end of the line, or followed only by its colon, has no value.
    if (from >= line.size())
        return QString();
    qsizetype to = line.indexOf(QLatin1Char(';'), from);
    if (to < 0)
        to = line.size();
    return line.sliced(from, to - from).toString();
}

bool hasCaseSensitiveFlag(QStringView line) {
    // Starting the search at index 1 means the flag at the very start of a line does not count.
    return asciiUpper(line).indexOf(kCaseSensitiveFlag, 1) >= 1;
}

TActionParameters readActionParameters(QStringView line, bool isExtensionAction) {
    TActionParameters p;
    p.Kind = recognizeAction(line, isExtensionAction);
    switch (p.Kind) {
    case akChangeExtension:
        p.Text = extensionParameter(line);
        break;
    case akUseNumericSchema:
        p.Schema = trimBlanks(parameterToFirstSemicolon(line, parameterPosition(p.Kind)));
        // The mode stays text here; only the editor maps it to a choice.
        p.Mode = asciiUpper(trimBlanks(keyedParameter(line, kApplyingKey)));
        // The separator is neither trimmed nor upper-cased, so a single space stays a space.
        p.Separator = keyedParameter(line, kSeparatorKey);
        break;
    case akReplaceSubstring:
        p.SearchText = parameterToFirstSemicolon(line, parameterPosition(p.Kind));
        p.Replacement = keyedParameter(line, kReplaceWithKey);
        p.CaseSensitive = hasCaseSensitiveFlag(line);
        break;
    case akAddPrefix:
    case akAddSuffix:
    case akCutPrefix:
    case akCutSuffix:
    case akExpression:
        // These kinds take the rest of the line untrimmed; codes 8 and 9 keep the count as text.
        p.Text = parameterToEnd(line, parameterPosition(p.Kind));
        break;
    case akRegexReplace: {
        // The pattern is compiled once here and shared by every file the line runs over; a faulty
        // pattern is kept as its error instead of failing here.
        const TRegexActionFields fields = decodeRegexAction(line);
        p.Regex = std::make_shared<const TRegexReplacement>(fields.Pattern, fields.Replacement,
                                                            fields.options());
        break;
    }
    default:
        break;
    }
    return p;
}

} // namespace zentavo
