// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QItemSelection>

#include <utility>
#include <vector>

// The rows a selection covers, worked out from its ranges so that the cost follows the number of
// ranges, never the number of rows.
namespace zentavo::ui {

// The selected model rows as ascending [first, last] spans; overlapping and adjoining ranges are
// joined. An empty selection gives no spans.
std::vector<std::pair<int, int>> selectedRowSpans(const QItemSelection& selection);

// The number of rows in the spans.
int rowCountOfSpans(const std::vector<std::pair<int, int>>& spans);

} // namespace zentavo::ui
