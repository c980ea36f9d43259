// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/name_clashes.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <vector>

// The dry run of the rules mode, one line per file: the file as it was given, a tab and its new
// name, and where the file would not reach that name a tab and the reason. Names are shown with
// platform::visibleFileName, so a name holding a line break or a tab still takes one line and
// one field.
namespace zentavo {

// The new name as the user reads it beside the given one: in the file's own folder, the given
// path with its last part replaced (a relative path stays relative); elsewhere the full target.
// Never fails.
QString shownTarget(const QString& given, const QString& source, const QString& target);

// Why the file at the 0-based position does not reach its target; empty when it does (a file that
// waits for another to move away does). Never fails.
QString clashMark(const std::vector<TNameClash>& clashes, const QStringList& given,
                  const std::vector<TListedName>& names, int index);

// Writes the line of every file, a tab or a line break inside a reason turned into a blank;
// given, sources, names and clashes are parallel lists. Never fails.
void writePlanPairs(QTextStream& out, const QStringList& given, const QStringList& sources,
                    const std::vector<TListedName>& names, const std::vector<TNameClash>& clashes);

} // namespace zentavo
