// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/action_editor_fields.h"

#include "engine/action_parameters.h"
#include "engine/text_rules.h"

namespace zentavo {

namespace {

// Any mode but prefix and suffix is written as "REPLACE"; the smReplace case breaks out to the
// final return.
QString modeText(TSchemaMode mode) {
    switch (mode) {
    case smPrefix:
        return QStringLiteral("PREFIX");
    case smSuffix:
        return QStringLiteral("SUFFIX");
    case smReplace:
        break;
    }
    return QStringLiteral("REPLACE");
}

// The comparison is exact and case-sensitive, so callers upper-case first; any other text, the
// empty one included, opens as smReplace.
TSchemaMode modeChoice(QStringView mode) {
    if (mode == QLatin1StringView("PREFIX"))
        return smPrefix;
    if (mode == QLatin1StringView("SUFFIX"))
        return smSuffix;
    return smReplace;
}

// Keyword, colon, value and a closing ";", for example ADD_PREFIX with "x" gives "ADD_PREFIX:x;";
// exactly one character after the keyword is what parameterPosition expects.
QString withParameter(TActionKind kind, const QString& value) {
    return actionKeyword(kind) + QLatin1Char(':') + value + QLatin1Char(';');
}

} // namespace

// Every other field keeps its in-class default: empty texts, smReplace, scNone, not
// case-sensitive.
TActionEditorFields defaultActionEditorFields() {
    TActionEditorFields fields;
    fields.Schema = QStringLiteral("0001");
    return fields;
}

// The other text is returned as it stands, untrimmed, and only for scOther; it may be empty.
QString separatorText(TSeparatorChoice choice, const QString& otherText) {
    switch (choice) {
    case scNone:
        return QString();
    case scSpace:
        return QStringLiteral(" ");
    case scUnderscore:
        return QStringLiteral("_");
    case scPeriod:
        return QStringLiteral(".");
    case scOther:
        break;
    }
    return otherText;
}

// The comparison is exact, so a separator of two spaces is scOther and shows in the "Other:" edit.
TSeparatorChoice separatorChoice(QStringView separator) {
    if (separator.isEmpty())
        return scNone;
    if (separator == QLatin1StringView(" "))
        return scSpace;
    if (separator == QLatin1StringView("_"))
        return scUnderscore;
    if (separator == QLatin1StringView("."))
        return scPeriod;
    return scOther;
}

QString encodeActionLine(TActionKind kind, const TActionEditorFields& fields) {
    switch (kind) {
    case akChangeExtension:
        return withParameter(kind, fields.Extension);
    case akUseNumericSchema: {
        // In replace mode the SEPARATOR part is written empty whatever choice is set; for example,
        // schema "0001", smPrefix and scUnderscore give
        // "USE_NUMERIC_SCHEMA:0001;APPLYING:PREFIX;SEPARATOR:_;".
        const QString separator = fields.Mode == smReplace
                                      ? QString()
                                      : separatorText(fields.Separator, fields.OtherSeparator);
        return withParameter(kind, fields.Schema) + QLatin1String("APPLYING:") +
               modeText(fields.Mode) + QLatin1String(";SEPARATOR:") + separator + QLatin1Char(';');
    }
    case akReplaceSubstring:
        // The "CASE_SENSITIVE;" flag is appended only when set, and hasCaseSensitiveFlag finds it
        // when the line is read back; for example, "a", "b" and case-sensitive give
        // "REPLACE_SUBSTRING:a;REPLACE_WITH:b;CASE_SENSITIVE;".
        return withParameter(kind, fields.SearchText) + QLatin1String("REPLACE_WITH:") +
               fields.Replacement + QLatin1Char(';') +
               (fields.CaseSensitive ? QLatin1String("CASE_SENSITIVE;") : QLatin1String(""));
    case akAddPrefix:
    case akAddSuffix:
        return withParameter(kind, fields.Text);
    case akCutPrefix:
    case akCutSuffix:
        // Only the count is trimmed on writing; prefix, suffix and expression texts are written as
        // they stand.
        return withParameter(kind, trimBlanks(fields.Count));
    case akExpression:
        return withParameter(kind, fields.Expression);
    case akToUpper:
    case akToLower:
    case akFirstToUpper:
    case akCyrillicToTranslit:
        // Kinds without parameters are the bare keyword, with no colon and no ";", because
        // recognizeAction matches them by equality with the whole line.
        return actionKeyword(kind);
    case akRegexReplace:
        return encodeRegexAction(fields.Regex);
    case akNone:
        break;
    }
    return QString();
}

TActionEditorFields decodeActionLine(QStringView line, TActionKind kind) {
    // Starting from the defaults means fields of other kinds, and parts missing from the line,
    // keep default values such as schema "0001".
    TActionEditorFields fields = defaultActionEditorFields();
    // For akNone the keyword is empty, so this is 2.
    const qsizetype position = parameterPosition(kind);
    switch (kind) {
    case akChangeExtension:
        fields.Extension = trimBlanks(parameterToEnd(line, position));
        break;
    case akUseNumericSchema: {
        // The mode is trimmed and upper-cased before modeChoice, so " prefix " opens as smPrefix.
        fields.Schema = trimBlanks(parameterToFirstSemicolon(line, position));
        fields.Mode =
            modeChoice(asciiUpper(trimBlanks(keyedParameter(line, QLatin1StringView("APPLYING")))));
        // The separator is not trimmed, since a space is itself one of the choices.
        const QString separator = keyedParameter(line, QLatin1StringView("SEPARATOR"));
        fields.Separator = separatorChoice(separator);
        // OtherSeparator is filled only for texts outside the named choices and stays empty
        // otherwise.
        if (fields.Separator == scOther)
            fields.OtherSeparator = separator;
        break;
    }
    case akReplaceSubstring:
        // Search text and replacement stay untrimmed here, so blanks in them come back unchanged.
        fields.SearchText = parameterToFirstSemicolon(line, position);
        fields.Replacement = keyedParameter(line, QLatin1StringView("REPLACE_WITH"));
        fields.CaseSensitive = hasCaseSensitiveFlag(line);
        break;
    case akAddPrefix:
    case akAddSuffix:
        // The editor trims this text, while readActionParameters keeps it untrimmed, so
        // "ADD_PREFIX: x;" opens as "x" and is written back as "ADD_PREFIX:x;".
        fields.Text = trimBlanks(parameterToEnd(line, position));
        break;
    case akCutPrefix:
    case akCutSuffix:
        fields.Count = trimBlanks(parameterToEnd(line, position));
        break;
    case akExpression:
        fields.Expression = trimBlanks(parameterToEnd(line, position));
        break;
    case akRegexReplace:
        fields.Regex = decodeRegexAction(line);
        break;
    // akNone, the kinds without parameters and unknown codes give the defaults alone.
    default:
        break;
    }
    return fields;
}

} // namespace zentavo
