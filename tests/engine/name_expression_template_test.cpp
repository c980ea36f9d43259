// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/engine_error.h"
#include "engine/name_expression.h"
#include "engine/name_expression_template.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <random>

namespace zentavo {
namespace {

// Fills one input for both paths. The folder count reuses the file number, so a non-numeric number
// such as x9 reaches it too.
TNameExpressionInput input(const QString& expression, const QString& number, const QString& path,
                           const QString& initial, const QString& current) {
    TNameExpressionInput in;
    in.Expression = expression;
    in.FileNumber = number;
    in.FilePath = path;
    in.InitialValue = initial;
    in.CurrentValue = current;
    // The folder name takes the initial value's awkward texts too.
    in.FolderFileNumber = QStringLiteral("2");
    in.FolderFileCount = number;
    in.FolderName = initial;
    return in;
}

struct Expression {
    const char16_t* text; // one-line form
    bool prepared;        // whether files skip parsing the text
};

// Broken texts and unknown functions in the first group are still prepared. The prepared form must
// then fail with the same text as the text path.
const Expression kExpressions[] = {
    {u"lpad(to_string(<FILENO>), 6, '0') + '_' + <CURRENT_NAME>", true},
    {u"  <current_name>  ", true},
    {u"upper(<CURRENT_NAME>) + <Initial_Name> + <CURRENT_NAME>", true},
    {u"extract_file_name(<FILE_PATH>) + to_string(<FILENO> * 2 + 0.5)", true},
    {u"<FILENO> / 4", true},
    {u"'a' +\\r\\n<CURRENT_NAME> + char(9)\\t+ 'b'", true},
    {u"iif(<FILENO> > 3, <CURRENT_NAME>, 'low') // the rest is a comment", true},
    {u"parse(<CURRENT_NAME>)", true},
    {u"nosuchfunction(<FILENO>)", true},
    {u"upper(<CURRENT_NAME>", true},
    {u"'Calculation error' + <CURRENT_NAME>", true},
    {u"lpad(to_string(<FOLDER_FILENO>), 3, '0') + ' of ' + to_string(<folder_filecount>)", true},
    {u"<FOLDER_NAME> + '_' + <CURRENT_NAME> + to_string(<FOLDER_FILENO> * <FILENO>)", true},
    // Variables that the text path does not replace by a literal of their own.
    {u"<CURRENT_NAME> + '<FILENO>'", false},
    {u"'<CURRENT_NAME>'", false},
    {u"<CURRENT_NAME>'s'", false},
    {u"'x'<FILE_PATH>", false},
    {u"1<FILENO> + 1", false},
    {u"2 - <FILENO>", false},
    {u"{<CURRENT_NAME>} <FILENO>", false},
    {u"<FILE_PATH> + '\\r\\n<INITIAL_NAME>'", false},
    {u"<CURRENT_NAME> + 'open", false},
    {u"<MP3TAG_ARTIST> + <CURRENT_NAME>", false},
    {u"kte_expr(1+2) <CURRENT_NAME>", false},
    {u"'<FOLDER_NAME>' + <FOLDER_NAME>", false},
    {u"1 - <FOLDER_FILECOUNT>", false},
};

struct Values {
    const char16_t* number;
    const char16_t* path;
    const char16_t* initial;
    const char16_t* current;
};

// Quotes, brackets, line breaks and the non-numeric x9 check that both paths quote or reject a
// value the same way.
const Values kValues[] = {
    {u"7", u"/p/a b.jpg", u"First", u"photo"},
    {u"100000", u"/x/it's/y.txt", u"a''b", u"Bob's + 'x' ) , ("},
    {u"1", u"/q/r.x", u"", u"1+2"},
    // Values that would form variables or embedded formulas once in the text.
    {u"3", u"/d/<INITIAL_NAME>.x", u"<current_name>", u"<FILENO>"},
    {u"4", u"/k", u"i", u"KTE_EXPR(2*3)"},
    {u"5", u"/line\r\nbreak", u"tab\there", u"cr\rlf\n"},
    {u"x9", u"/p", u"i", u"c"},
};

// Every expression meets every value, with and without line-break removal. The prepared result or
// error text must equal the text path's.
TEST(NameExpressionTemplateTest, SameResultsAsTheTextPath) {
    for (const Expression& e : kExpressions) {
        const QString text = QString::fromUtf16(e.text);
        const TNameExpressionTemplate prepared(text);
        EXPECT_EQ(prepared.IsPrepared(), e.prepared) << text.toStdString();
        for (const Values& v : kValues) {
            for (const bool removeLineBreaks : {true, false}) {
                TNameExpressionInput in =
                    input(text, QString::fromUtf16(v.number), QString::fromUtf16(v.path),
                          QString::fromUtf16(v.initial), QString::fromUtf16(v.current));
                in.RemoveLineBreaks = removeLineBreaks;
                // valueOrErrorText turns a thrown error into text, so failures are compared too.
                const QString expected =
                    valueOrErrorText([&] { return EvaluateNameExpression(in); });
                // Replacing the text shows the prepared form works from what it parsed at
                // construction, not from the input.
                in.Expression = QStringLiteral("ignored");
                EXPECT_EQ(valueOrErrorText([&] { return prepared.Evaluate(in); }), expected)
                    << text.toStdString() << " with "
                    << QString::fromUtf16(v.current).toStdString();
            }
        }
    }
}

// Texts built at random from pieces that change how a text reads around a variable: quotes,
// signs, comments, escapes, digits and letters next to it.
TEST(NameExpressionTemplateTest, RandomTextsGiveTheSameResultsAsTheTextPath) {
    const char16_t* pieces[] = {u"<FILENO>",
                                u"<FOLDER_FILENO>",
                                u"<folder_filecount>",
                                u"<Folder_Name>",
                                u"<file_path>",
                                u"<INITIAL_NAME>",
                                u"<CURRENT_NAME>",
                                u" + ",
                                u"-",
                                u"*",
                                u" / ",
                                u"(",
                                u")",
                                u", ",
                                u"'",
                                u"''",
                                u"'a'",
                                u"{",
                                u"}",
                                u"//",
                                u"\\r\\n",
                                u"\\t",
                                u" ",
                                u"1",
                                u"2.5",
                                u"e",
                                u"upper(",
                                u"lpad(",
                                u"to_string(",
                                u"length(",
                                u"iif(",
                                u" > ",
                                u"=",
                                u"<",
                                u"$",
                                u"x",
                                u"not ",
                                u" and ",
                                u"true"};
    const Values values[] = {
        {u"12", u"/a/b'c.d", u"it's", u"x + 'y'"},
        {u"3", u"/e", u"(", u"1e5"},
    };
    // A fixed seed gives the same 3000 texts on every run, so a failure can be repeated.
    std::mt19937 random(20261213);
    std::uniform_int_distribution<size_t> piece(0, std::size(pieces) - 1);
    // Each text joins one to eight pieces.
    std::uniform_int_distribution<int> count(1, 8);
    int prepared = 0;
    for (int round = 0; round < 3000; ++round) {
        QString text;
        for (int n = count(random); n > 0; --n)
            text += QString::fromUtf16(pieces[piece(random)]);
        const TNameExpressionTemplate form(text);
        prepared += form.IsPrepared();
        for (const Values& v : values) {
            const TNameExpressionInput in =
                input(text, QString::fromUtf16(v.number), QString::fromUtf16(v.path),
                      QString::fromUtf16(v.initial), QString::fromUtf16(v.current));
            // ASSERT stops at the first text that differs instead of reporting the remaining
            // rounds.
            ASSERT_EQ(valueOrErrorText([&] { return form.Evaluate(in); }),
                      valueOrErrorText([&] { return EvaluateNameExpression(in); }))
                << text.toStdString();
        }
    }
    // At least one random text must take the prepared form, so the comparison is not made only on
    // unprepared ones.
    EXPECT_GT(prepared, 0);
}

TEST(NameExpressionTemplateTest, FailuresNameTheSubstitutedText) {
    const TNameExpressionTemplate prepared(
        QStringLiteral("nosuchfunction(<FILENO>, <CURRENT_NAME>)"));
    ASSERT_TRUE(prepared.IsPrepared());
    // The input's expression is left empty, so only the template's own text can be used.
    const TNameExpressionInput in = input({}, "12", "/p", "i", "it's");
    // The message shows the formula after substitution: the number goes in bare, and the name as a
    // quoted literal with its quote doubled. valueOrErrorText adds the "error: " prefix.
    EXPECT_EQ(valueOrErrorText([&] { return prepared.Evaluate(in); }),
              "error: Unable to process expression:\r\nnosuchfunction(12, 'it''s').");
}

TEST(NameExpressionTemplateTest, FloatsTakeTheUserDecimalSeparator) {
    const TNameExpressionTemplate prepared(QStringLiteral("<FILENO> / 4"));
    const TNameExpressionInput in = input({}, "1", "/p", "i", "c");
    // The German locale is set only around the call and restored before the checks, so later tests
    // see the pinned English one.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString german = prepared.Evaluate(in);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(german, "0,25");
    EXPECT_EQ(prepared.Evaluate(in), "0.25");
}

// The text path refuses formulas over the calculator's length bound; the prepared form must
// count the values it puts in the same way.
TEST(NameExpressionTemplateTest, OverlongValuesFailAsOnTheTextPath) {
    const TNameExpressionTemplate prepared(QStringLiteral("length(<CURRENT_NAME>)"));
    for (const qsizetype size : {qsizetype(65'000), qsizetype(70'000)}) {
        // Both sizes feed the same formula to both paths, and whatever each gives, value or error,
        // must match.
        TNameExpressionInput in = input(prepared.Expression(), "1", "/p", "i", QString(size, 'a'));
        const QString expected = valueOrErrorText([&] { return EvaluateNameExpression(in); });
        EXPECT_EQ(valueOrErrorText([&] { return prepared.Evaluate(in); }), expected) << size;
    }
}

} // namespace
} // namespace zentavo
