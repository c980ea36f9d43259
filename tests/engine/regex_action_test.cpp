// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/apply_action.h"
#include "engine/regex_action.h"
#include "engine/renaming_rules.h"
#include "engine/run_checks.h"
#include "project/zentavo_project.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace zentavo {
namespace {

// Flags of a row: c case-sensitive, f first match only, w whole value.
QString line(const char16_t* pattern, const char16_t* replacement, const char* flags = "") {
    // line() builds one encoded rule from a pattern, a replacement and flag letters. Each letter
    // is tested on its own, so order does not matter and unknown letters are ignored.
    TRegexActionFields fields;
    fields.Pattern = QString::fromUtf16(pattern);
    fields.Replacement = QString::fromUtf16(replacement);
    const QByteArray f(flags);
    fields.CaseSensitive = f.contains('c');
    fields.FirstMatchOnly = f.contains('f');
    fields.WholeValue = f.contains('w');
    return encodeRegexAction(fields);
}

// error defaults to false, so a row that expects a new value needs only five members.
struct Row {
    const char16_t* pattern;
    const char16_t* replacement;
    const char* flags;
    const char16_t* value;
    const char16_t* expected; // the new value, or the error when error is set
    bool error = false;
};

void expectRows(std::initializer_list<Row> rows) {
    for (const Row& row : rows) {
        const QString l = line(row.pattern, row.replacement, row.flags);
        // Only the value under test changes from row to row; every other argument of ApplyAction
        // is fixed. An error row compares only Error, while any other row needs an empty Error and
        // the expected Value.
        const TActionResult r =
            ApplyAction(l, false, 0, QString::fromUtf16(row.value), "", "", "/f/x");
        if (row.error) {
            EXPECT_EQ(r.Error, QString::fromUtf16(row.expected)) << l.toStdString();
        } else {
            EXPECT_EQ(r.Error, QString()) << l.toStdString();
            EXPECT_EQ(r.Value, QString::fromUtf16(row.expected)) << l.toStdString();
        }
    }
}

TEST(RegexActionTest, ReordersAndRewritesNames) {
    // Replacement syntax covered: $n, ${n} and ${name} for groups, $0 and $& for the whole match,
    // $$ for a dollar, and \U or \L for upper or lower case up to \E or the end. Traced examples:
    // with eleven groups, "$11|${1}1" gives group 11 "k", a bar, then group 1 "a" and a literal 1,
    // so "k|a1". "\L$2X" lowercases "World" plus "X" to "worldx".
    expectRows({
        {u"^(\\d{4})_(\\d{2})_(\\d{2})", u"$1-$2-$3", "", u"2015_03_23_name", u"2015-03-23_name"},
        {u"(\\d+)_(\\d+)_(\\d+)", u"$3.$2.$1", "", u"x_1_22_333", u"x_333.22.1"},
        // Pulling a number out of a name: the whole value becomes the group.
        {u".*?(\\d+).*", u"$1", "w", u"Track 07 - Intro", u"07"},
        {u"b+", u"[$0|$&]", "", u"abbc", u"a[bb|bb]c"},
        {u"(?<year>\\d{4})-(?<month>\\d\\d)", u"${month}.${year}", "", u"x 2024-07", u"x 07.2024"},
        {u"(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)(k)", u"$11|${1}1", "", u"abcdefghijk", u"k|a1"},
        {u"(\\d)", u"${1}0", "", u"a1b2", u"a10b20"},
        {u"(\\d+)_(\\d+)_(\\d+)", u"$3.$2.$1", "", u"scan_23_03_2015", u"scan_2015.03.23"},
        {u"(?<artist>.+) - (?<title>.+)", u"${title} (\\U${artist}\\E)", "",
         u"Queen - Bohemian Rhapsody", u"Bohemian Rhapsody (QUEEN)"},
        {u"(\\d+)", u"$$$1", "", u"cost 5", u"cost $5"},
        {u"(\\w+) (\\w+)", u"\\U$1\\E $2 \\L$2X", "", u"hello World", u"HELLO World worldx"},
        {u"\\\\", u"\\\\", "", u"a\\b", u"a\\b"},
    });
}

TEST(RegexActionTest, MatchOptions) {
    // By default matching ignores case and replaces every match. With w the match must span the
    // whole value, so "o+" leaves "foo" alone. The empty match of "x*" occurs at all four
    // positions of "abc", before, between and after the letters, so the result is "-a-b-c-". With
    // f only the first one is replaced.
    expectRows({
        {u"o", u"0", "", u"foo boo", u"f00 b00"},
        {u"o", u"0", "f", u"foo boo", u"f0o boo"},
        {u"O", u"0", "", u"foo", u"f00"},
        {u"O", u"0", "c", u"foo", u"foo"},
        {u"IMG", u"pic", "c", u"IMG img", u"pic img"},
        {u"o+", u"0", "w", u"foo", u"foo"},         // the pattern must cover the whole value
        {u"f|foo", u"<$0>", "w", u"foo", u"<foo>"}, // ... and may backtrack to do so
        {u"f|foo", u"<$0>", "", u"foo", u"<f>oo"},
        {u"(*UCP)o+", u"0", "w", u"oo", u"0"}, // leading option items stay in front
        {u"x*", u"-", "", u"abc", u"-a-b-c-"}, // empty matches between characters
        {u"x*", u"-", "f", u"abc", u"-abc"},
        {u"zzz", u"y", "", u"abc", u"abc"},
        {u"\\w+", u"", "", u"abc", u""},
        {u"\\w", u"_", "", u"é1ж", u"___"}, // Unicode letters are word characters
    });
}

TEST(RegexActionTest, InvalidRulesAreErrorsWithTheirPosition) {
    // The reported position is the same with and without w, so wrapping the pattern for
    // whole-value matching does not shift it. Replacement errors come from references to groups
    // the pattern lacks, an empty ${}, or an unclosed ${. For "$12" the message suggests the ${1}2
    // spelling.
    expectRows({
        {u"(ab", u"x", "", u"ab",
         u"Invalid regular expression: missing closing parenthesis at position 4", true},
        {u"(ab", u"x", "w", u"ab",
         u"Invalid regular expression: missing closing parenthesis at position 4", true},
        {u"a{2,1}", u"x", "", u"aa",
         u"Invalid regular expression: numbers out of order in {} quantifier at position 6", true},
        {u"(a)", u"$2", "", u"a",
         u"Invalid replacement: the pattern has no group 2 (it has 1 group(s))", true},
        {u"(a)(b)", u"$12", "", u"ab",
         u"Invalid replacement: the pattern has no group 12 (it has 2 group(s)); write ${1}2 for "
         u"group 1 followed by 2",
         true},
        {u"(?<y>a)", u"${z}", "", u"a",
         u"Invalid replacement: the pattern has no group named \"z\"", true},
        {u"a", u"${}", "", u"a", u"Invalid replacement: \"${}\" names no group", true},
        {u"a", u"x${1", "", u"a", u"Invalid replacement: \"${\" without its closing \"}\"", true},
    });
}

TEST(RegexActionTest, BacktrackingWithoutEndFailsTheNameQuickly) {
    // Sixty a's followed by a b makes (a+)+$ backtrack through an exponential number of splits.
    // ApplyAction must stop at its limit and return regexLimitMessage() as the error, well inside
    // five seconds.
    const QString value = QString(60, QLatin1Char('a')) + QLatin1Char('b');
    QElapsedTimer timer;
    timer.start();
    const TActionResult r = ApplyAction(line(u"(a+)+$", u"x"), false, 0, value, "", "", "/f/x");
    EXPECT_EQ(r.Error, regexLimitMessage());
    EXPECT_LT(timer.elapsed(), 5000);
}

TEST(RegexActionTest, NamesWithBytesThatAreNotUtf8KeepThem) {
    // The project keeps such a byte b as the lone code unit U+DC00 + b.
    const QString name = QStringLiteral("caf") + QChar(0xDCE9) + QStringLiteral("_2015_03");
    const TActionResult r =
        ApplyAction(line(u"(.)_(\\d+)_(\\d+)", u"$1 $3-$2"), false, 0, name, "", "", "/f/x");
    EXPECT_EQ(r.Error, QString());
    EXPECT_EQ(r.Value, QStringLiteral("caf") + QChar(0xDCE9) + QStringLiteral(" 03-2015"));
    // "." matches the byte as one character.
    EXPECT_EQ(ApplyAction(line(u"^caf.", u"X"), false, 0, name, "", "", "").Value,
              QStringLiteral("X_2015_03"));
}

TEST(RegexActionTest, LinesReadBackEveryText) {
    // Nine texts give 81 pattern and replacement pairs, times 8 flag sets, so 648 encodings. The
    // texts hold the separators ";" and ":", keyword-like text, percent signs, line breaks and
    // non-ASCII text, and each of them must come back intact.
    const QString texts[] = {
        QString(),
        QStringLiteral(";"),
        QStringLiteral("a;b:c"),
        QStringLiteral("REPLACE_WITH:x;CASE_SENSITIVE;FIRST_MATCH;WHOLE_VALUE;"),
        QStringLiteral("REGEX_REPLACE:(a);"),
        QStringLiteral("%3B%%25%"),
        QStringLiteral("line\r\nbreak\ttab"),
        QStringLiteral("'quoted' #13 \"x\""),
        QString::fromUtf16(u"Київ 🎵 \\d+"),
    };
    for (const QString& pattern : texts) {
        for (const QString& replacement : texts) {
            // Bit 1 is case-sensitive, bit 2 is first match only and bit 4 is whole value.
            for (int flags = 0; flags < 8; ++flags) {
                TRegexActionFields fields;
                fields.Pattern = pattern;
                fields.Replacement = replacement;
                fields.CaseSensitive = flags & 1;
                fields.FirstMatchOnly = flags & 2;
                fields.WholeValue = flags & 4;
                const QString l = encodeRegexAction(fields);
                // An encoded rule must stay on one line and still be recognized as a regex action.
                // ASSERT stops the test at the first failure.
                ASSERT_FALSE(l.contains(QLatin1Char('\n')) || l.contains(QLatin1Char('\r')));
                ASSERT_EQ(recognizeAction(l, false), akRegexReplace);
                const TRegexActionFields back = decodeRegexAction(l);
                EXPECT_EQ(back.Pattern, pattern);
                EXPECT_EQ(back.Replacement, replacement);
                EXPECT_EQ(back.CaseSensitive, fields.CaseSensitive);
                EXPECT_EQ(back.FirstMatchOnly, fields.FirstMatchOnly);
                EXPECT_EQ(back.WholeValue, fields.WholeValue);
            }
        }
    }
    // A ";" inside the pattern or the replacement is written as %3B. Only the flags that are set
    // follow, each one ended by ";".
    EXPECT_EQ(line(u"(\\d+);x", u"$1;", "cw"),
              "REGEX_REPLACE:(\\d+)%3Bx;REPLACE_WITH:$1%3B;CASE_SENSITIVE;WHOLE_VALUE;");
    // A hand-written "%" that starts no escape stays; flags are read in any case.
    const TRegexActionFields hand =
        decodeRegexAction(u"regex_replace:100%;REPLACE_WITH:%zz;first_match");
    // The trailing ";" after the last flag is optional, as this line ends with first_match and no
    // separator.
    EXPECT_EQ(hand.Pattern, "100%");
    EXPECT_EQ(hand.Replacement, "%zz");
    EXPECT_TRUE(hand.FirstMatchOnly);
}

TEST(RegexActionTest, RulesSurviveTheProjectFile) {
    TZentavoProject project;
    // Both the pattern and the replacement contain ";", "%" and the keyword text REPLACE_WITH:,
    // and they must survive saving through ComponentText and LoadFromData.
    const QString filename = line(u"^(.*);(REPLACE_WITH:)$", u"$2;%$1", "cf");
    const QString extension = line(u"[;:]", u"'", "");
    project.SetActions({filename, QStringLiteral("TO_LOWER")});
    project.SetExtActions({extension});
    TZentavoProject loaded;
    loaded.LoadFromData(project.ComponentText().toUtf8(), QStringLiteral("x.zvp"));
    EXPECT_EQ(loaded.FilenameActionList(), project.FilenameActionList());
    EXPECT_EQ(loaded.ExtensionActionList(), QStringList{extension});
    // The name "a;REPLACE_WITH:" matches with group 1 "a", giving "REPLACE_WITH:;%a", which
    // TO_LOWER turns into "replace_with:;%a". The extension "x;y" has its ";" replaced by a quote.
    // Joined, the result is "replace_with:;%a.x'y".
    const TNewName name = TRenamingRules(loaded).ComputeNewName(0, "/f/a;REPLACE_WITH:.x;y");
    EXPECT_EQ(name.NewFileName, "replace_with:;%a.x'y");
}

TEST(RegexActionTest, ChainsOfRulesAndTheEmptyName) {
    // "The_Daily_Herald_Tue__Feb_13__1905" to "1905-02-13 The Daily Herald".
    const TRenamingRules herald({line(u"^(.+?)_\\w{3}__(\\w{3})_(\\d+)__(\\d{4})$", u"$4-$2-$3 $1"),
                                 line(u"-Feb-", u"-02-"), line(u"_", u" ")},
                                {}, true);
    // The first rule gives "1905-Feb-13 The_Daily_Herald", the second makes it "1905-02-13
    // The_Daily_Herald", and the third turns the underscores into blanks.
    EXPECT_EQ(herald.ComputeNewName(0, "/news/The_Daily_Herald_Tue__Feb_13__1905.pdf").NewFileName,
              "1905-02-13 The Daily Herald.pdf");
    // A name the rule empties leaves the extension alone, as other rules do.
    const TRenamingRules empty({line(u".+", u"")}, {}, true);
    EXPECT_EQ(empty.ComputeNewName(0, "/f/photo.jpg").NewFileName, ".jpg");
    // With no extension there is no dot to keep, so the new name is empty.
    EXPECT_TRUE(empty.ComputeNewName(0, "/f/photo").NewFileName.isEmpty());
}

TEST(RegexActionTest, RunChecksReportAnInvalidRuleOfEitherList) {
    TZentavoProject project;
    project.AddFiles({QStringLiteral("/f/a.txt")});
    project.SetActions({line(u"ok", u"fine")});
    EXPECT_EQ(checkProjectForRun(project, true), QString());
    project.SetExtActions({QStringLiteral("TO_LOWER"), line(u"[a-", u"x")});
    EXPECT_EQ(checkProjectForRun(project, true),
              "Extension action 2: Invalid regular expression: missing terminating ] for "
              "character class at position 4.");
    project.SetActions({line(u"(a)", u"$2")});
    EXPECT_EQ(checkProjectForRun(project, true),
              "Action 1: Invalid replacement: the pattern has no group 2 (it has 1 group(s)).");
}

} // namespace
} // namespace zentavo
