// SPDX-License-Identifier: GPL-3.0-or-later
// The regular-expression rule at the scale of 100,000 source files: every new name computed
// through one rule that reorders three groups of digits, the rule read and its pattern compiled
// once for the whole list.
#include "bench_names.h"
#include "engine/regex_action.h"
#include "engine/renaming_rules.h"

#include <QStringList>
#include <benchmark/benchmark.h>

#include <vector>

using namespace zentavo;

namespace {

QStringList paths(qsizetype count) {
    QStringList list;
    list.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        list.append(QStringLiteral("/home/user/Scans/holiday_%1_%2_%3 beach.jpg")
                        .arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                        .arg(1 + i / 28 % 12, 2, 10, QLatin1Char('0'))
                        .arg(1900 + i / 336));
    }
    return list;
}

void BM_RegexReorder(benchmark::State& state) {
    const QStringList files = paths(state.range(0));
    TRegexActionFields rule;
    rule.Pattern = QStringLiteral("(\\d+)_(\\d+)_(\\d+)");
    rule.Replacement = QStringLiteral("$3-$2-$1");
    rule.FirstMatchOnly = true;
    const TRenamingRules rules({encodeRegexAction(rule)}, {}, true);
    for (auto _ : state) {
        const std::vector<QString> names = bench::newNames(rules, files, state);
        if (names.front() != QStringLiteral("holiday_1900-01-01 beach.jpg"))
            state.SkipWithError("an unexpected name");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RegexReorder)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
