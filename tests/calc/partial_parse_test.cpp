// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/calc_limits.h"
#include "calc/calculator.h"
#include "calc/token_kind.h"
#include "calc_test_support.h"

#include <gtest/gtest.h>

using namespace zentavo;

namespace {

// What one partial parse gives: the output text, the result kind as a number (0 for the templates
// with no formula that ran) and the cancel flag after the call.
struct PartialResult {
    QString text;
    int kind;
    bool cancelled;
};

// Calls Parse with true as its second argument and a cancel flag starting at false. It then turns
// the QChar kind into its code so it can be compared with the tk constants.
PartialResult partial(TKtCalculator& calculator, const QString& text) {
    bool cancel = false;
    QChar kind;
    const QString result = calculator.Parse(text, true, cancel, kind);
    return {result, kind.unicode(), cancel};
}

// Uses a fresh calculator set up by configureAsRenamer, under which formulas appear as
// kte_expr(...) calls inside plain text.
PartialResult renamerPartial(const QString& text) {
    TKtCalculator calculator;
    configureAsRenamer(calculator);
    return partial(calculator, text);
}

} // namespace

// Both calls are replaced whatever the case of kte_expr and the blanks inside the parentheses. As
// in the error test below, the kind follows the last formula that gave a value, here a string.
TEST(PartialParse, ReplacesEveryEmbeddedFormula) {
    const PartialResult r = renamerPartial(u"Name kte_expr(1+2) and KTE_EXPR( upper('x') )"_qs);
    EXPECT_EQ(r.text, u"Name 3 and X"_qs);
    EXPECT_EQ(r.kind, tkString);
}

// These stay unchanged with kind 0: a kte_expr with no parentheses, one with no closing
// parenthesis, text with no call, and a complete call preceded by an apostrophe.
TEST(PartialParse, TemplatesWithoutFormulasStayAsTheyAre) {
    const QStringList unchanged{u"kte_expr is here"_qs, u"kte_expr"_qs, u"a kte_expr(1 + 2"_qs,
                                u"Name's kte_expr(1)"_qs, u"plain text"_qs};
    for (const QString& text : unchanged) {
        const PartialResult r = renamerPartial(text);
        EXPECT_EQ(r.text, text);
        EXPECT_EQ(r.kind, 0) << text.toStdString();
    }
}

// Once a formula fails, the whole output becomes its error message and the text around the
// formulas is dropped.
TEST(PartialParse, AnErrorEndsTheTemplate) {
    const PartialResult r = renamerPartial(u"a kte_expr(1) b kte_expr(1/0) c"_qs);
    EXPECT_EQ(r.text, u"Calculation error: Floating point division by zero"_qs);
    EXPECT_EQ(r.kind, tkInteger);
}

// '4-4' shows that two identical calls both take the one result.
TEST(PartialParse, IdenticalCallsAreReplacedTogether) {
    EXPECT_EQ(renamerPartial(u"kte_expr(2*2)-kte_expr(2*2)"_qs).text, u"4-4"_qs);
}

// The first round yields the text 'kte_expr(5*5)', which is evaluated again and gives 25.
TEST(PartialParse, ResultsThatHoldAWrapperAreEvaluatedAgain) {
    EXPECT_EQ(renamerPartial(u"kte_expr('kte_expr(' + '5*5)')"_qs).text, u"25"_qs);
}

// A formula whose result is its own call would be replaced by itself forever.
TEST(PartialParse, SelfReproducingFormulasAreBounded) {
    // Replacing # with the quoted form of self makes a formula whose result is the same kte_expr
    // call again, so every round reproduces it until the embedded-formula bound ends the run.
    const QString self = u"kte_expr(string_replace(#, char(35), char(39) + "
                         "string_replace(#, char(39), char(39) + char(39)) + char(39)))"_qs;
    const QString quine = QString(self).replace(u"#"_qs, u'\'' + self + u'\'');
    EXPECT_EQ(renamerPartial(quine).text,
              u"Calculation error: More than 1000 embedded formulas"_qs);
}

// Without the renamer setup the wrappers are <<< and >>>, and an unmatched '>>> <<<' after the
// last pair stays as it is. A stray '>>>' before the first '<<<' leaves the whole text untouched,
// including <<<1>>>.
TEST(PartialParse, ReportHostsUseChevrons) {
    TKtCalculator calculator;
    calculator.DecimalSeparator = QStringLiteral(".");
    const PartialResult r = partial(calculator, u"Total: <<<2 + 3>>>, <<<'ok'>>> >>> <<<"_qs);
    EXPECT_EQ(r.text, u"Total: 5, ok >>> <<<"_qs);
    EXPECT_EQ(partial(calculator, u"a >>> b <<<1>>>"_qs).text, u"a >>> b <<<1>>>"_qs);
}

// The loop runs from 0 to kMaxPartialParseRounds inclusive, so the template holds one formula more
// than the bound.
TEST(PartialParse, ManyFormulasAreBounded) {
    QString many;
    for (int i = 0; i <= kMaxPartialParseRounds; ++i)
        many += u"kte_expr(%1) "_qs.arg(i);
    EXPECT_EQ(renamerPartial(many).text, u"Calculation error: More than 1000 embedded formulas"_qs);
}

// parse() evaluates its text and returns a string, and it passes errors through as its result. A
// kte_expr inside it stays text, so 'kte_expr(2) + 1' is returned as it is. A self-parsing
// expression stops at the nesting bound of 16.
TEST(PartialParse, NestedParseCallsAreBounded) {
    EXPECT_EQ(evaluate(u"parse('1 + 2')"_qs).text, u"3"_qs);
    EXPECT_EQ(evaluate(u"parse('1 + 2')"_qs).kind, tkString);
    EXPECT_EQ(evaluate(u"parse('2 *')"_qs).text,
              u"CalcErr-00003: Too few operands for '*' operator."_qs);
    EXPECT_EQ(evaluate(u"parse('1/0')"_qs).text,
              u"Calculation error: Floating point division by zero"_qs);
    EXPECT_EQ(evaluate(u"parse('kte_expr(2) + 1')"_qs).text, u"2 + 1"_qs);
    // An expression that parses itself: it would nest without end.
    const QString self = u"parse(string_replace(#, char(35), char(39) + "
                         "string_replace(#, char(39), char(39) + char(39)) + char(39)))"_qs;
    const QString quine = QString(self).replace(u"#"_qs, u'\'' + self + u'\'');
    EXPECT_EQ(evaluate(quine).text, u"Calculation error: More than 16 nested parse calls"_qs);
}
