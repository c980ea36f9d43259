// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// Bounds that keep hostile or runaway expressions from exhausting time or memory. Conversion and
// evaluation run without recursion, so nesting depth is bounded by the formula length alone.
namespace zentavo {

// Longest formula evaluated at once, in UTF-16 units.
inline constexpr qsizetype kMaxFormulaLength = 1 << 16;
// Longest text value (string results, templates of embedded formulas), in UTF-16 units.
inline constexpr qsizetype kMaxValueLength = 1 << 20;
// Deepest nesting of the parse function (an expression that evaluates an expression ...).
inline constexpr int kMaxParseDepth = 16;
// Most embedded formulas evaluated in one partial parse; a result that contains its own wrapper
// call would otherwise be evaluated forever.
inline constexpr int kMaxPartialParseRounds = 1000;
// Largest file read by extract_file_text, in bytes.
inline constexpr qint64 kMaxFileTextBytes = 1 << 20;

} // namespace zentavo

#include <QString>

namespace zentavo {

// The fault message of a text that would pass kMaxValueLength.
inline QString textTooLongMessage() {
    return QStringLiteral("Text longer than %1 characters").arg(kMaxValueLength);
}

} // namespace zentavo
