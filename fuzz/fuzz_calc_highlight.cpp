// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary text to the highlighting of expression texts, which styles whatever a user
// types or loads into the expression builder.
#include "calc/expression_highlight.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const QSet<QString> keywords = zentavo::highlightKeywords(
        QStringLiteral("^,*,/,mod,div,+,-,not,and,or,xor,>,<,=,<>,>=,<=,date,upper,iif,"));
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    // The runs cover the text from its start to its end, in order, without gaps or empty runs.
    int end = 0;
    for (const zentavo::THighlightRun& run : zentavo::highlightRuns(text, keywords)) {
        if (run.Start != end || run.Length <= 0)
            std::abort();
        end = run.Start + run.Length;
    }
    if (end != text.size())
        std::abort();
    return 0;
}
