// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/calculator.h"
#include "calc/token_kind.h"

#include <gtest/gtest.h>

using namespace zentavo;

namespace {

// A small report host: "total" adds its two arguments, "label" returns a text, "later" asks to
// postpone the evaluation, "broken" fails.
class ReportHost {
public:
    // ExternalFunctions lists the names, each one followed by a comma. The arity handler gives
    // total 2, later 1 and every other name 0. The value handler stores the parameters it receives
    // in seen. It then returns a numeric sum or a text, asks to cancel, or sets an error message.
    ReportHost() {
        calculator.ExternalFunctions = QStringLiteral("total,label,later,broken,");
        calculator.DecimalSeparator = QStringLiteral(".");
        calculator.GlobalFunctionName = QStringLiteral("kte_expr");
        calculator.OnGetFunctionParamCount = [](TKtCalculator&, const QString& name, int& count,
                                                TFunctionParamDefs&) {
            count = name == QLatin1String("total") ? 2 : (name == QLatin1String("later") ? 1 : 0);
        };
        calculator.OnGetFunctionValue = [this](TKtCalculator&, const QString& name,
                                               const TFunctionParams& params, TFunctionValue& value,
                                               bool& cancel, QString& error) {
            // Saved so that StringArgumentsArriveQuoted can inspect exactly what the calculator
            // passed.
            seen = params;
            if (name == QLatin1String("total"))
                value = {QString::number(params[0].ParamValue.toDouble() +
                                         params[1].ParamValue.toDouble()),
                         fptNumeric};
            else if (name == QLatin1String("label"))
                value = {QStringLiteral("it's"), fptString};
            else if (name == QLatin1String("later"))
                cancel = true;
            else
                error = QStringLiteral("CalcErr-09999: Host failed.");
        };
    }

    QString parse(const QString& text, bool partialParse = false) {
        // Cleared before each call, so a cancellation left from an earlier parse cannot show up in
        // the next result.
        cancelled = false;
        return calculator.Parse(text, partialParse, cancelled, kind);
    }

    TKtCalculator calculator;
    TFunctionParams seen;
    bool cancelled = false;
    QChar kind;
};

} // namespace

// A host error replaces the whole result and leaves kind 0. label takes no arguments, so it is
// written without parentheses.
TEST(ExternalFunctions, HostComputesAndReportsArity) {
    ReportHost host;
    EXPECT_EQ(host.parse(u"total(2, 3) * 2"_qs), u"10"_qs);
    TFunctionParamDefs defs;
    EXPECT_EQ(host.calculator.GetFunctionParamCount(u"total"_qs, defs), 2);
    EXPECT_EQ(host.parse(u"label + '!'"_qs), u"it's!"_qs);
    EXPECT_EQ(host.kind.unicode(), tkString);
    EXPECT_EQ(host.parse(u"broken"_qs), u"CalcErr-09999: Host failed."_qs);
    EXPECT_EQ(host.kind.unicode(), 0);
}

// String arguments reach the host in source form, with their quotes and the doubled inner quote
// intact, and are tagged fptString.
TEST(ExternalFunctions, StringArgumentsArriveQuoted) {
    ReportHost host;
    host.parse(u"total('a''b', 1)"_qs);
    ASSERT_EQ(host.seen.size(), 2);
    EXPECT_EQ(host.seen[0].ParamValue, u"'a''b'"_qs);
    EXPECT_EQ(host.seen[0].ParamType, fptString);
    EXPECT_EQ(host.seen[1].ParamType, fptNumeric);
}

// Without handlers an external name has arity 0 and yields an empty value, so 'page + x' evaluates
// to just x.
TEST(ExternalFunctions, WithoutHandlersTheyTakeNothing) {
    TKtCalculator calculator;
    calculator.ExternalFunctions = QStringLiteral("page,");
    TFunctionParamDefs defs;
    EXPECT_EQ(calculator.GetFunctionParamCount(u"page"_qs, defs), 0);
    bool cancel = false;
    QChar kind;
    EXPECT_EQ(calculator.Parse(u"page + 'x'"_qs, false, cancel, kind), u"x"_qs);
}

// When a host function cancels, the formula is written back fully parenthesised and its computable
// parts reduced (2 * 3 → 6), so it can be evaluated again later. kind is 0, and untouched calls
// such as label stay as names.
TEST(ExternalFunctions, CancellationRebuildsTheRest) {
    ReportHost host;
    EXPECT_EQ(host.parse(u"1 + later(2 * 3) - (not true)"_qs), u"((1 + later(6)) - (not true))"_qs);
    EXPECT_TRUE(host.cancelled);
    EXPECT_EQ(host.kind.unicode(), 0);
    EXPECT_EQ(host.parse(u"upper(later('a')) + label"_qs), u"(upper(later('a')) + label)"_qs);
    EXPECT_EQ(host.parse(u"-later(1)"_qs), u"(-later(1))"_qs);
}

// In partial mode, export evaluates each kte_expr(...) found in free text. A cancelled one keeps
// its wrapper around the rebuilt formula, while a finished one is replaced by its value. In report
// mode, the <<<...>>> section is left exactly as written.
TEST(ExternalFunctions, CancelledFormulasKeepTheirWrapper) {
    ReportHost host;
    host.calculator.CalcType = ctKtExport;
    EXPECT_EQ(host.parse(u"a kte_expr(later(1) + 2) b kte_expr(3)"_qs, true),
              u"a kte_expr((later(1) + 2)) b 3"_qs);
    EXPECT_TRUE(host.cancelled);
    host.calculator.CalcType = ctKtReport;
    EXPECT_EQ(host.parse(u"x <<<later(1)>>>"_qs, true), u"x <<<later(1)>>>"_qs);
}
