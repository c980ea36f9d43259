// SPDX-License-Identifier: GPL-3.0-or-later
// Evaluations per second of typical renaming expressions, parsed and evaluated from text each
// time with a fresh calculator, as the renaming run does for every file.
#include "calc/calculator.h"

#include <benchmark/benchmark.h>

#include <QString>

using namespace zentavo;

namespace {

// Each benchmark hands its formula here; the partial flag is passed straight to Parse, and only
// the embedded-formula case sets it.
void evaluate(benchmark::State& state, const QString& formula, bool partial) {
    for (auto _ : state) {
        // The calculator is built and configured inside the timed loop, so every measured
        // evaluation also pays for construction and setup.
        TKtCalculator calculator;
        calculator.CalcType = ctKtExport;
        calculator.FunctionNamesCaseSensitive = false;
        // The embedded formula below calls a function by this same name.
        calculator.GlobalFunctionName = QStringLiteral("kte_expr");
        bool cancel = false;
        QChar kind;
        // DoNotOptimize keeps the parse result in use so the call cannot be dropped.
        benchmark::DoNotOptimize(calculator.Parse(formula, partial, cancel, kind));
    }
    // There is one evaluation per iteration, so the rate reads as evaluations per second.
    state.SetItemsProcessed(state.iterations());
}

void BM_PaddedNumberAndUpperCase(benchmark::State& state) {
    evaluate(state, QStringLiteral("lpad(to_string(17), 6, '0') + '_' + upper('photo')"), false);
}

void BM_SubstitutedFileName(benchmark::State& state) {
    evaluate(state,
             QStringLiteral("capitalize(string_replace(trim(substr('IMG_20260313_101500 holiday "
                            "at the sea', 21, 100)), ' ', '_')) + '_' + "
                            "lpad(to_string(1234), 5, '0') + lower(extract_file_ext('photo.JPG'))"),
             false);
}

void BM_EmbeddedFormula(benchmark::State& state) {
    evaluate(state, QStringLiteral("Photo kte_expr(lpad(to_string(17), 4, '0')) of 2026"), true);
}

} // namespace

BENCHMARK(BM_PaddedNumberAndUpperCase);
BENCHMARK(BM_SubstitutedFileName);
BENCHMARK(BM_EmbeddedFormula);

BENCHMARK_MAIN();
