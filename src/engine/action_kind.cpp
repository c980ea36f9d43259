// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/action_kind.h"

#include "engine/text_rules.h"

#include <array>

namespace zentavo {

namespace {

// The keyword that starts a line and the chooser text for one kind.
struct KindText {
    const char* keyword;
    const char* display;
};

// Looked up by kind code, so the entries must keep the order of TActionKind.
constexpr std::array<KindText, kActionKindCount> kKinds{{
    {"CHANGE_EXTENSION", "Set constant extension"},
    {"USE_NUMERIC_SCHEMA", "Use enumeration"},
    {"TO_UPPER", "Change text to upper case"},
    {"TO_LOWER", "Change text to lower case"},
    {"FIRST_TO_UPPER", "Capitalize the first letter"},
    {"REPLACE_SUBSTRING", "Replace substring"},
    {"ADD_PREFIX", "Add prefix"},
    {"ADD_SUFFIX", "Add suffix"},
    {"CUT_PREFIX", "Cut prefix"},
    {"CUT_SUFFIX", "Cut suffix"},
    {"EXPRESSION", "Custom rule (expression)"},
    {"CYRILLIC_TO_TRANSLIT", "Convert cyrillic symbols to translit"},
    {"REGEX_REPLACE", "Replace by regular expression"},
}};

// Guards every table lookup: akNone (-1) and any code from kActionKindCount up would index outside
// kKinds.
bool validKind(TActionKind kind) {
    return kind >= 0 && kind < kActionKindCount;
}

// A prefix test; callers pass the upper-cased line, so matching ignores ASCII case.
bool startsWith(const QString& upper, TActionKind kind) {
    return upper.startsWith(QLatin1StringView(kKinds[kind].keyword));
}

// Equality with the whole keyword, so any trailing character makes it fail.
bool equals(const QString& upper, TActionKind kind) {
    return upper == QLatin1StringView(kKinds[kind].keyword);
}

} // namespace

QString actionKeyword(TActionKind kind) {
    return validKind(kind) ? QString::fromLatin1(kKinds[kind].keyword) : QString();
}

QString actionDisplayText(TActionKind kind) {
    return validKind(kind) ? QString::fromLatin1(kKinds[kind].display) : QString();
}

bool isFileNameActionKind(TActionKind kind) {
    return validKind(kind) && kind != akChangeExtension;
}

TActionKind actionKindForEditor(QStringView typeColumn) {
    const QString upper = asciiUpper(typeColumn);
    // The loop starts at code 1, so "CHANGE_EXTENSION" matches nothing and reaches the fallback,
    // which gives the same kind.
    for (int code = akUseNumericSchema; code < kActionKindCount; ++code) {
        if (equals(upper, TActionKind(code)))
            return TActionKind(code);
    }
    return akChangeExtension;
}

TActionKind recognizeAction(QStringView line, bool isExtensionAction) {
    const QString upper = asciiUpper(line);
    // Outside the extension list a "CHANGE_EXTENSION" line matches no later test and ends as
    // akNone.
    if (isExtensionAction && startsWith(upper, akChangeExtension))
        return akChangeExtension;
    // Kinds with parameters match by prefix, so "ADD_PREFIX:x;" and even "ADD_PREFIXES" give
    // akAddPrefix.
    for (TActionKind kind : {akUseNumericSchema, akReplaceSubstring, akAddPrefix, akAddSuffix,
                             akCutPrefix, akCutSuffix, akRegexReplace}) {
        if (startsWith(upper, kind))
            return kind;
    }
    // Kinds without parameters must equal the whole line, so "TO_UPPER;" or "TO_UPPER " is no
    // action.
    for (TActionKind kind : {akCyrillicToTranslit, akToUpper, akToLower, akFirstToUpper}) {
        if (equals(upper, kind))
            return kind;
    }
    // Tested only after every other keyword has failed; a line that also fails here is no action.
    if (startsWith(upper, akExpression))
        return akExpression;
    return akNone;
}

} // namespace zentavo
