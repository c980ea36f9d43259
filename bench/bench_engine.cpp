// SPDX-License-Identifier: GPL-3.0-or-later
// The renaming engine at the scale of 100,000 source files: every new name computed through
// five actions, one of them an expression evaluated by the calculator for each file.
#include "bench_names.h"
#include "engine/renaming_rules.h"

#include <QStringList>
#include <benchmark/benchmark.h>

#include <vector>

using zentavo::TRenamingRules;

namespace {

QStringList paths(qsizetype count) {
    QStringList list;
    list.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        list.append(QStringLiteral("/home/user/Photos/2024/Holiday \u00e9t\u00e9/IMG_%1 Copy.JPG")
                        .arg(i, 6, 10, QLatin1Char('0')));
    }
    return list;
}

const QStringList kNameActions{
    QStringLiteral("USE_NUMERIC_SCHEMA:000001;APPLYING:SUFFIX;SEPARATOR:_;"),
    QStringLiteral("REPLACE_SUBSTRING: copy;REPLACE_WITH:;"),
    QStringLiteral("TO_LOWER"),
    QStringLiteral("EXPRESSION:lpad(to_string(<FILENO>), 6, '0') + '_' + <CURRENT_NAME>;"),
};
const QStringList kExtensionActions{QStringLiteral("CHANGE_EXTENSION:.jpeg;")};

void BM_NewNames(benchmark::State& state) {
    const QStringList files = paths(state.range(0));
    const TRenamingRules rules(kNameActions, kExtensionActions, true);
    for (auto _ : state)
        zentavo::bench::newNames(rules, files, state);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_NewNames)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
