// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tags/media_metadata.h"

#include <QHash>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

// The "Date taken" column of the file grids: the date a photo or video says it was taken, as the
// grids show their other dates, read for many files at a time away from the window.
namespace zentavo {

// The date taken as the file grids write dates: the locale's short date with a four-digit year,
// a blank and its long time, the time left out at midnight exactly; the clock time the file
// records, without applying its time zone. Empty when the file has no date taken.
QString dateTakenCellText(const TMediaMetadata& metadata, const QLocale& locale = QLocale());

// Reads the date-taken cells of the files in order through the shared metadata cache and hands
// them on in batches of at most batchSize, each with the index of its first path, as they are
// read; a path found in known gives its text there without reading the file. A file without a
// date, or one that cannot be read, gives an empty text. cancel, when set (read between files),
// ends the work early; what was read so far has been handed on.
void readDateTakenCells(const QStringList& paths, const QHash<QString, QString>& known,
                        const std::atomic_bool& cancel, int batchSize,
                        const std::function<void(int first, const QStringList& texts)>& batch);

} // namespace zentavo
