// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The loop the name benchmarks share: every new name of the list computed through the rules.
#include "engine/renaming_rules.h"

#include <QStringList>
#include <benchmark/benchmark.h>

#include <vector>

namespace zentavo::bench {

// The new names of the files, in list order; a name that fails marks the run as failed.
inline std::vector<QString> newNames(const TRenamingRules& rules, const QStringList& files,
                                     benchmark::State& state) {
    std::vector<QString> names;
    names.reserve(size_t(files.size()));
    for (qsizetype i = 0; i < files.size(); ++i) {
        TNewName n = rules.ComputeNewName(int(i), files[i]);
        if (!n.ok())
            state.SkipWithError("a rule failed");
        names.push_back(std::move(n.NewFileName));
    }
    benchmark::DoNotOptimize(names.data());
    return names;
}

} // namespace zentavo::bench
