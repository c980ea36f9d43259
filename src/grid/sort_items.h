// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/grid_types.h"

#include <QString>
#include <optional>

// Sort keys as text ("3 desc;0") and the key rules of a click on a caption cell.
namespace zentavo {

// Reads keys separated by ";": each a column index, optionally a blank and a direction word;
// the key is descending when the word begins with "desc" (any case), else ascending. Empty
// items are skipped. An item whose column is not a whole number of at least 0 gives no keys
// and, when error is given, the message "'<item column>' is not a valid integer value".
std::optional<TktGridSortItems> parseSortItems(const QString& columns, QString* error = nullptr);

// The text form of keys that parseSortItems reads back: "3 desc;0".
QString sortItemsText(const TktGridSortItems& items);

// The keys after a click on the caption of column col: its direction becomes descending when it
// is a key sorted ascending, else ascending. Without shift (or without keys) col becomes the only
// key; with shift a new column is appended ascending and a key column toggles in place.
// appended tells whether a key was added at the end. Any column index is taken as it is.
TktGridSortItems captionClickKeys(const TktGridSortItems& keys, qint32 col, bool shift,
                                  bool* appended = nullptr);

} // namespace zentavo
