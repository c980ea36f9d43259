// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace zentavo {

// A number formatted with the classic float pattern language: digit placeholders "0" (always a
// digit) and "#" (a digit where there is one), "." for the decimal point, "," anywhere among the
// whole-part placeholders for thousands separators, "E+", "E-", "e+", "e-" followed by "0"s for
// an exponent, literal text in single or double quotes, any other character as itself, and up to
// three sections separated by ";" for positive, negative and zero values. The output always
// uses "." and ",". An empty pattern gives the general float format. Never fails.
QString formatFloatPattern(double value, const QString& pattern);

} // namespace zentavo
