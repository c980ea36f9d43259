// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/action_columns.h"
#include "engine/action_editor_fields.h"
#include "engine/action_kind.h"
#include "engine/action_parameters.h"

#include <gtest/gtest.h>

namespace zentavo {
namespace {

// Starts from the editor's defaults and lets a captureless lambda set only the fields a row is
// about. Such a lambda converts to the function pointer.
TActionEditorFields fieldsWith(void (*set)(TActionEditorFields&)) {
    TActionEditorFields f = defaultActionEditorFields();
    set(f);
    return f;
}

TEST(ActionLineTest, EditorWritesEachKindInItsLayout) {
    struct Row {
        TActionKind kind;
        TActionEditorFields fields;
        const char* line;
    };
    // Unset fields keep the defaults: the replace row writes schema 0001 though it never set one,
    // and an unset case flag leaves CASE_SENSITIVE out. Count " 3 " is trimmed to 3, while the
    // suffix text " x " is kept. Kinds without parameters write the bare keyword with no ";", and
    // akNone writes nothing.
    const Row rows[] = {
        {akChangeExtension, fieldsWith([](auto& f) { f.Extension = ".jpg"; }),
         "CHANGE_EXTENSION:.jpg;"},
        {akUseNumericSchema, fieldsWith([](auto& f) {
             f.Schema = "001";
             f.Mode = smPrefix;
             f.Separator = scUnderscore;
         }),
         "USE_NUMERIC_SCHEMA:001;APPLYING:PREFIX;SEPARATOR:_;"},
        {akUseNumericSchema, fieldsWith([](auto& f) {
             // Replace mode writes an empty separator even though underscore is chosen.
             f.Mode = smReplace;
             f.Separator = scUnderscore;
         }),
         "USE_NUMERIC_SCHEMA:0001;APPLYING:REPLACE;SEPARATOR:;"},
        {akUseNumericSchema, fieldsWith([](auto& f) {
             f.Mode = smSuffix;
             // scOther writes its free text as the separator, "-+" here.
             f.Separator = scOther;
             f.OtherSeparator = "-+";
         }),
         "USE_NUMERIC_SCHEMA:0001;APPLYING:SUFFIX;SEPARATOR:-+;"},
        {akToUpper, {}, "TO_UPPER"},
        {akCyrillicToTranslit, {}, "CYRILLIC_TO_TRANSLIT"},
        {akReplaceSubstring, fieldsWith([](auto& f) {
             f.SearchText = "a";
             f.Replacement = "b";
             f.CaseSensitive = true;
         }),
         "REPLACE_SUBSTRING:a;REPLACE_WITH:b;CASE_SENSITIVE;"},
        {akReplaceSubstring, fieldsWith([](auto& f) {
             // The search text keeps its spaces, and an empty replacement still writes its key.
             f.SearchText = " a ";
             f.Replacement = "";
         }),
         "REPLACE_SUBSTRING: a ;REPLACE_WITH:;"},
        {akAddPrefix, fieldsWith([](auto& f) { f.Text = "IMG_"; }), "ADD_PREFIX:IMG_;"},
        {akAddSuffix, fieldsWith([](auto& f) { f.Text = " x "; }), "ADD_SUFFIX: x ;"},
        {akCutSuffix, fieldsWith([](auto& f) { f.Count = " 3 "; }), "CUT_SUFFIX:3;"},
        {akExpression, fieldsWith([](auto& f) { f.Expression = "upper(<CURRENT_NAME>)"; }),
         "EXPRESSION:upper(<CURRENT_NAME>);"},
        {akNone, {}, ""},
    };
    // The streamed kind labels which row failed.
    for (const Row& row : rows)
        EXPECT_EQ(encodeActionLine(row.kind, row.fields), QString::fromUtf8(row.line))
            << "kind " << row.kind;
}

// Decoding trims the schema (" 001 " to 001) and reads the mode in any case. An unknown mode such
// as ODD falls back to smReplace. A separator of one space maps to scSpace, and any other text to
// scOther.
TEST(ActionLineTest, EditorReadsBackWhatItWrote) {
    TActionEditorFields replace =
        decodeActionLine(u"REPLACE_SUBSTRING:a;REPLACE_WITH:b;CASE_SENSITIVE;", akReplaceSubstring);
    EXPECT_EQ(replace.SearchText, "a");
    EXPECT_EQ(replace.Replacement, "b");
    EXPECT_TRUE(replace.CaseSensitive);
    // The flag is true only when CASE_SENSITIVE is present.
    EXPECT_FALSE(
        decodeActionLine(u"REPLACE_SUBSTRING:a;REPLACE_WITH:b;", akReplaceSubstring).CaseSensitive);

    TActionEditorFields schema = decodeActionLine(
        u"USE_NUMERIC_SCHEMA: 001 ;APPLYING: prefix ;SEPARATOR:ab;", akUseNumericSchema);
    EXPECT_EQ(schema.Schema, "001");
    EXPECT_EQ(schema.Mode, smPrefix);
    EXPECT_EQ(schema.Separator, scOther);
    EXPECT_EQ(schema.OtherSeparator, "ab");
    EXPECT_EQ(
        decodeActionLine(u"USE_NUMERIC_SCHEMA:1;APPLYING:ODD;SEPARATOR: ;", akUseNumericSchema)
            .Mode,
        smReplace);
    EXPECT_EQ(
        decodeActionLine(u"USE_NUMERIC_SCHEMA:1;APPLYING:SUFFIX;SEPARATOR: ;", akUseNumericSchema)
            .Separator,
        scSpace);

    // The editor trims these texts; the engine keeps them as stored.
    EXPECT_EQ(decodeActionLine(u"ADD_PREFIX: a ;", akAddPrefix).Text, "a");
    EXPECT_EQ(decodeActionLine(u"CUT_PREFIX: 4 ;", akCutPrefix).Count, "4");
    EXPECT_EQ(decodeActionLine(u"CHANGE_EXTENSION: .jpg;", akChangeExtension).Extension, ".jpg");
    // An expression reads the same with or without its closing ";".
    EXPECT_EQ(decodeActionLine(u"EXPRESSION:1+1", akExpression).Expression, "1+1");
    EXPECT_EQ(decodeActionLine(u"EXPRESSION:1+1;", akExpression).Expression, "1+1");
}

// Keywords match in any case. A bare kind needs the whole line, so "TO_UPPER;" is not TO_UPPER. A
// kind with parameters needs only the start, so "ADD_PREFIXES" is ADD_PREFIX. CHANGE_EXTENSION
// counts only for the extension list, and empty or unknown lines give akNone.
TEST(ActionLineTest, EngineRecognisesLinesInItsOrder) {
    struct Row {
        const char16_t* line;
        bool extensionList;
        TActionKind kind;
    };
    const Row rows[] = {
        {u"to_upper", false, akToUpper},
        {u"to_upper", true, akToUpper},
        {u"TO_UPPER;", false, akNone},
        {u"TO_LOWER", true, akToLower},
        {u"First_To_Upper", false, akFirstToUpper},
        {u"CYRILLIC_TO_TRANSLIT", false, akCyrillicToTranslit},
        {u"CHANGE_EXTENSION:.jpg;", true, akChangeExtension},
        {u"CHANGE_EXTENSION:.jpg;", false, akNone},
        {u"use_numeric_schema:1;", false, akUseNumericSchema},
        {u"REPLACE_SUBSTRING:a;REPLACE_WITH:b;", false, akReplaceSubstring},
        {u"ADD_PREFIXES", false, akAddPrefix},
        {u"ADD_SUFFIX:x;", false, akAddSuffix},
        {u"CUT_PREFIX:1;", false, akCutPrefix},
        {u"CUT_SUFFIX:1;", false, akCutSuffix},
        {u"EXPRESSION:1;", false, akExpression},
        {u"", false, akNone},
        {u"RENAME:x;", false, akNone},
    };
    for (const Row& row : rows)
        EXPECT_EQ(recognizeAction(QStringView(row.line), row.extensionList), row.kind)
            << QString::fromUtf16(row.line).toStdString();
}

TEST(ActionLineTest, EngineReadsParametersByPosition) {
    // The texts that run to the line's end: its final ";" closes them, and a hand-written line
    // without one keeps its last character. The character after the keyword is skipped, whatever
    // it is.
    struct Row {
        const char16_t* line;
        bool extensionList;
        const char* text;
    };
    // With the ":" skipped and the final ";" dropped, "ADD_PREFIX:;;" leaves ";". For extensions
    // the text is also trimmed and one leading dot dropped: " .jpg " gives jpg and "..x" gives .x.
    const Row rows[] = {
        {u"ADD_PREFIX:a;b;", false, "a;b"},
        {u"ADD_PREFIX:a;b", false, "a;b"},
        {u"ADD_PREFIX abc", false, "abc"},
        {u"ADD_PREFIX", false, ""},
        {u"ADD_PREFIX:", false, ""},
        {u"ADD_PREFIX:;", false, ""},
        {u"ADD_PREFIX:;;", false, ";"},
        {u"ADD_SUFFIX: x ", false, " x "},
        {u"CUT_PREFIX:12", false, "12"},
        {u"CUT_SUFFIX:12;", false, "12"},
        {u"EXPRESSION:1+1", false, "1+1"},
        {u"EXPRESSION:1+1;", false, "1+1"},
        {u"EXPRESSION:'a;'", false, "'a;'"},
        {u"CHANGE_EXTENSION: .jpg ;", true, "jpg"},
        {u"CHANGE_EXTENSION:..x;", true, ".x"},
        {u"CHANGE_EXTENSION:.png", true, "png"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(readActionParameters(QStringView(row.line), row.extensionList).Text,
                  QString::fromUtf8(row.text))
            << QString::fromUtf16(row.line).toStdString();

    // The schema is trimmed, and the mode is trimmed and upper-cased (" suffix " to SUFFIX). The
    // separator keeps its single space.
    TActionParameters schema =
        readActionParameters(u"USE_NUMERIC_SCHEMA: ##07 ;APPLYING: suffix ;SEPARATOR: ;", false);
    EXPECT_EQ(schema.Schema, "##07");
    EXPECT_EQ(schema.Mode, "SUFFIX");
    EXPECT_EQ(schema.Separator, " ");
    // A ";" right after the keyword leaves the schema empty.
    EXPECT_EQ(readActionParameters(u"USE_NUMERIC_SCHEMA;1;", false).Schema, "");

    // A search text holding the key makes the replacement come from the wrong place.
    TActionParameters odd =
        readActionParameters(u"REPLACE_SUBSTRING:xREPLACE_WITHy;REPLACE_WITH:z;", false);
    EXPECT_EQ(odd.SearchText, "xREPLACE_WITHy");
    EXPECT_EQ(odd.Replacement, "");
    // The CASE_SENSITIVE flag is found in any case.
    EXPECT_TRUE(readActionParameters(u"REPLACE_SUBSTRING:a;REPLACE_WITH:b;case_sensitive;", false)
                    .CaseSensitive);
    EXPECT_FALSE(readActionParameters(u"REPLACE_SUBSTRING:a;REPLACE_WITH:b;", false).CaseSensitive);
}

// The type column is read in any case. Text that names no kind falls back to akChangeExtension,
// which does not count as a file-name kind.
TEST(ActionLineTest, EditorKindComesFromTheTypeColumn) {
    EXPECT_EQ(actionKindForEditor(u"use_numeric_schema"), akUseNumericSchema);
    EXPECT_EQ(actionKindForEditor(u"CYRILLIC_TO_TRANSLIT"), akCyrillicToTranslit);
    EXPECT_EQ(actionKindForEditor(u"CHANGE_EXTENSION"), akChangeExtension);
    EXPECT_EQ(actionKindForEditor(u"anything"), akChangeExtension);
    EXPECT_EQ(actionDisplayText(akExpression), "Custom rule (expression)");
    EXPECT_FALSE(isFileNameActionKind(akChangeExtension));
}

// Only the first colon splits, so "a:b;" stays whole in the parameters. With no colon the
// parameters are empty, and joining adds no colon back.
TEST(ActionLineTest, TwoColumnsSplitAtTheFirstColonAndJoinBack) {
    const TActionColumns prefix = splitActionColumns(u"ADD_PREFIX:IMG_;");
    EXPECT_EQ(prefix.Type, "ADD_PREFIX");
    EXPECT_EQ(prefix.Parameters, "IMG_;");
    EXPECT_EQ(joinActionColumns(prefix), "ADD_PREFIX:IMG_;");
    const TActionColumns bare = splitActionColumns(u"TO_UPPER");
    EXPECT_EQ(bare.Type, "TO_UPPER");
    EXPECT_EQ(bare.Parameters, "");
    EXPECT_EQ(joinActionColumns(bare), "TO_UPPER");
    EXPECT_EQ(splitActionColumns(u"EXPRESSION:a:b;").Parameters, "a:b;");
}

} // namespace
} // namespace zentavo
