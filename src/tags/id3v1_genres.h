// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace zentavo {

// Number of names in the ID3v1 genre table (indexes 0 to 147).
inline constexpr int kId3v1GenreCount = 148;
// Index of "Other", answered for every index outside the table (255 means "none").
inline constexpr int kId3v1GenreOther = 12;

// The genre name for an ID3v1 genre byte; "Other" for an index outside the table.
QString id3v1GenreName(int index);

} // namespace zentavo
