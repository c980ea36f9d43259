// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/grid/selected_rows.h"

#include <algorithm>

namespace zentavo::ui {

// Sorting by first row puts every span that can merge next to the one before it; the loop below
// then joins in one pass. For example, ranges 5–7, 1–3 and 4–4 sort to 1–3, 4–4, 5–7 and join into
// one span, 1–7.
std::vector<std::pair<int, int>> selectedRowSpans(const QItemSelection& selection) {
    std::vector<std::pair<int, int>> spans;
    spans.reserve(size_t(selection.size()));
    for (const QItemSelectionRange& range : selection) {
        if (range.isValid())
            spans.emplace_back(range.top(), range.bottom());
    }
    std::sort(spans.begin(), spans.end());
    std::vector<std::pair<int, int>> joined;
    for (const auto& span : spans) {
        // The "+ 1" joins spans that only touch as well as ones that overlap. The max keeps a span
        // that already reaches past a later one inside it: 1–9 then 3–4 stays 1–9.
        if (!joined.empty() && span.first <= joined.back().second + 1)
            joined.back().second = std::max(joined.back().second, span.second);
        else
            joined.push_back(span);
    }
    return joined;
}

int rowCountOfSpans(const std::vector<std::pair<int, int>>& spans) {
    int count = 0;
    for (const auto& [first, last] : spans)
        count += last - first + 1;
    return count;
}

} // namespace zentavo::ui
