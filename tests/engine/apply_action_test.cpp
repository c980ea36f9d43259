// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/apply_action.h"
#include "engine/enumeration.h"
#include "engine/name_transforms.h"
#include "engine/transliteration.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace zentavo {
namespace {

// The error defaults to empty, so rows that expect success leave it out. The value is checked only
// when no error came.
struct Row {
    const char16_t* line;
    bool extensionList;
    int fileIndex;
    const char16_t* value;
    const char16_t* expected;
    const char* error = "";
};

void expectRows(std::initializer_list<Row> rows) {
    for (const Row& row : rows) {
        const QString line = QString::fromUtf16(row.line);
        // Every row runs with initial name "init", extension "ext" and path "/f/init.ext".
        const TActionResult r = ApplyAction(line, row.extensionList, row.fileIndex,
                                            QString::fromUtf16(row.value), QStringLiteral("init"),
                                            QStringLiteral("ext"), QStringLiteral("/f/init.ext"));
        EXPECT_EQ(r.Error, QString::fromUtf8(row.error)) << line.toStdString();
        if (r.Error.isEmpty()) {
            EXPECT_EQ(r.Value, QString::fromUtf16(row.expected))
                << line.toStdString() << " on " << QString::fromUtf16(row.value).toStdString();
        }
    }
}

// CHANGE_EXTENSION acts only on the extension list and leaves a name as it was. Case changes
// follow full Unicode rules: the last sigma of ΣΑΣ lowers to ς, and ß upper-cases to SS, making
// the value longer. A line that is not recognised, such as "TO_UPPER;", leaves the value
// unchanged.
TEST(ApplyActionTest, ConstantExtensionAndCase) {
    expectRows({
        {u"CHANGE_EXTENSION:.jpg;", true, 0, u"png", u"jpg"},
        {u"CHANGE_EXTENSION:;", true, 0, u"png", u""},
        {u"CHANGE_EXTENSION:.jpg;", false, 0, u"photo", u"photo"},
        {u"TO_LOWER", true, 0, u"JPG", u"jpg"},
        {u"TO_LOWER", false, 0, u"IMG_0001 [AZ]@`{", u"img_0001 [az]@`{"},
        {u"TO_LOWER", false, 0, u"ÄÖÜ ΣΑΣ IMG", u"äöü σας img"},
        {u"TO_UPPER", false, 0, u"straße", u"STRASSE"},
        {u"TO_UPPER;", false, 0, u"abc", u"abc"},
        {u"FIRST_TO_UPPER", true, 0, u"", u""},
        {u"FIRST_TO_UPPER", false, 0, u"élan vital", u"Élan vital"},
        {u"not an action", false, 0, u"abc", u"abc"},
    });
}

TEST(ApplyActionTest, CaseChangesFollowTheUserLocale) {
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    const TActionResult upper = ApplyAction("TO_UPPER", false, 0, "istanbul", "", "", "");
    const TActionResult lower = ApplyAction("TO_LOWER", false, 0, "ISTANBUL", "", "", "");
    const TActionResult replaced =
        ApplyAction("REPLACE_SUBSTRING:I;REPLACE_WITH:_;", false, 0, "istanbul", "", "", "");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(upper.Value, QString::fromUtf16(u"İSTANBUL"));
    EXPECT_EQ(lower.Value, QString::fromUtf16(u"ıstanbul"));
    EXPECT_EQ(ApplyAction("TO_LOWER", false, 0, "ISTANBUL", "", "", "").Value, "istanbul");
    // In Turkish the upper case of i is İ, so a search for I does not find it.
    EXPECT_EQ(replaced.Value, "istanbul");
}

// The number is the schema's value plus the file index, padded to the schema's width: 0001 with
// index 11 gives 0012. "##24" with index 1 gives an unpadded 25, and "01" with index 123 grows to
// 124. An empty schema leaves the value as it was. The error quotes "0a" without its "#".
TEST(ApplyActionTest, Enumeration) {
    expectRows({
        {u"USE_NUMERIC_SCHEMA:0001;APPLYING:SUFFIX;SEPARATOR: ;", false, 11, u"x", u"x 0012"},
        {u"USE_NUMERIC_SCHEMA:001;APPLYING:PREFIX;SEPARATOR:_;", false, 2, u"photo", u"003_photo"},
        {u"USE_NUMERIC_SCHEMA:##24;APPLYING:REPLACE;SEPARATOR:;", false, 1, u"x", u"25"},
        {u"USE_NUMERIC_SCHEMA:;APPLYING:PREFIX;SEPARATOR:_;", false, 5, u"x", u"x"},
        {u"USE_NUMERIC_SCHEMA:-5;APPLYING:REPLACE;SEPARATOR:;", false, 0, u"x", u"-5"},
        {u"USE_NUMERIC_SCHEMA:01;APPLYING:REPLACE;SEPARATOR:;", false, 123, u"x", u"124"},
        {u"USE_NUMERIC_SCHEMA:1;APPLYING:replace;SEPARATOR:_;", true, 0, u"jpg", u"1"},
        {u"USE_NUMERIC_SCHEMA:#0a;APPLYING:PREFIX;SEPARATOR:_;", false, 0, u"x", u"",
         "'0a' is not a valid integer value"},
    });
}

// Matching ignores case unless CASE_SENSITIVE is given, and runs left to right without overlaps.
// Inserted text is never searched again, so a to aa in banana stops at baanaanaa, and aa to b in
// aaa gives ba. An empty search text changes nothing, and the replacement goes in as written (Ä to
// ae).
TEST(ApplyActionTest, ReplacementIgnoresCaseUnlessAskedAndNeverRescans) {
    expectRows({
        {u"REPLACE_SUBSTRING:a;REPLACE_WITH:aa;", false, 0, u"banana", u"baanaanaa"},
        {u"REPLACE_SUBSTRING:a;REPLACE_WITH:aa;", false, 0, u"BANANA", u"BaaNaaNaa"},
        {u"REPLACE_SUBSTRING:a;REPLACE_WITH:aa;CASE_SENSITIVE;", false, 0, u"BANANA", u"BANANA"},
        {u"REPLACE_SUBSTRING:aa;REPLACE_WITH:b;", false, 0, u"aaa", u"ba"},
        {u"REPLACE_SUBSTRING:;REPLACE_WITH:x;", false, 0, u"abc", u"abc"},
        {u"REPLACE_SUBSTRING:ä;REPLACE_WITH:ae;", false, 0, u"MÄDCHEN", u"MaeDCHEN"},
        // The sharp s would grow when upper-cased; positions must still fit the value.
        {u"REPLACE_SUBSTRING:x;REPLACE_WITH:y;", false, 0, u"ßxß", u"ßyß"},
    });
}

// The prefix text keeps its inner ";" and the suffix its leading space. A count of zero or below
// changes nothing, and one at or past the length empties the value. A leading space in the count
// is accepted but a trailing one is not. A count beyond the int range is an error.
TEST(ApplyActionTest, PrefixSuffixAndCuts) {
    expectRows({
        {u"ADD_PREFIX:a;b;", false, 0, u"x", u"a;bx"},
        {u"ADD_SUFFIX: v2;", false, 0, u"x", u"x v2"},
        {u"CUT_PREFIX:3;", false, 0, u"abc", u""},
        {u"CUT_PREFIX:1;", false, 0, u"abc", u"bc"},
        {u"CUT_PREFIX:-2;", false, 0, u"abc", u"abc"},
        {u"CUT_SUFFIX:0;", false, 0, u"abc", u"abc"},
        {u"CUT_SUFFIX: 2;", false, 0, u"abc", u"a"},
        {u"CUT_SUFFIX:3;", false, 0, u"abc", u""},
        {u"CUT_SUFFIX:9;", false, 0, u"abc", u""},
        {u"CUT_PREFIX:x;", false, 0, u"abc", u"", "'x' is not a valid integer value"},
        {u"CUT_SUFFIX:2 ;", false, 0, u"abc", u"", "'2 ' is not a valid integer value"},
        {u"CUT_PREFIX:99999999999;", false, 0, u"abc", u"",
         "'99999999999' is not a valid integer value"},
    });
}

// Soft and hard signs vanish, leaving the space before the dropped Ь. Щ gives SCH only between two
// upper-case letters (AЩB). At the start of an all-caps word (ЩУКА), or before a lower-case
// letter, it gives Sch.
TEST(ApplyActionTest, Transliteration) {
    expectRows({
        {u"CYRILLIC_TO_TRANSLIT", false, 0, u"Київ", u"Kiiv"},
        {u"CYRILLIC_TO_TRANSLIT", false, 0, u"подъезд объект Ь", u"podezd obekt "},
        {u"CYRILLIC_TO_TRANSLIT", false, 0, u"ЩУКА", u"SchUKA"},
        {u"CYRILLIC_TO_TRANSLIT", false, 0, u"AЩB", u"ASCHB"},
        {u"CYRILLIC_TO_TRANSLIT", false, 0, u"AЩb", u"ASchb"},
        {u"CYRILLIC_TO_TRANSLIT", false, 0, u"Щука 1", u"Schuka 1"},
        {u"CYRILLIC_TO_TRANSLIT", false, 0, u"Ґанок Ўсё", u"Ganok Usyo"},
    });
}

// Only a schema that starts with 0 pads, and "##" turns padding off. A plus sign does not show,
// and a minus stays ("-5" plus 2 gives -3). 2147483647 plus 1 gives 2147483648 without wrapping,
// and a number wider than the schema is kept whole. "##" with no digits gives no number.
TEST(ApplyActionTest, EnumerationNumberPadsOnlyZeroSchemas) {
    EXPECT_EQ(enumerationNumber(u"0001", 0), "0001");
    EXPECT_EQ(enumerationNumber(u"##0001", 9), "10");
    EXPECT_EQ(enumerationNumber(u"1000", 0), "1000");
    EXPECT_EQ(enumerationNumber(u"+7", 0), "7");
    EXPECT_EQ(enumerationNumber(u"2147483647", 1), "2147483648");
    EXPECT_EQ(enumerationNumber(u"00000", 123456), "123456");
    EXPECT_EQ(enumerationNumber(u"-5", 2), "-3");
    EXPECT_FALSE(enumerationNumber(u"##", 0));
}

} // namespace
} // namespace zentavo
