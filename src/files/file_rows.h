// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/time_text_cache.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <vector>

// The rows the window's file lists show for files named by full path: the path, the last-write
// time, the type (the extension without its dot), the size in bytes and the creation time, and an
// empty cell for the date taken, which the window reads later when it shows that column.
namespace zentavo {

// The cells of a row. A row made with all of them is taken by a list as it is: a cell added later
// would reallocate every row of a long list on the window thread.
constexpr int kFileRowCells = 6;

// The type column of a path: the extension of its last component without the dot; empty when
// the name has no dot.
QString fileTypeText(const QString& path);

// Reads the statuses of files and formats their rows. One reader serves many files, sharing the
// texts of times that repeat.
class TFileRowReader {
public:
    TFileRowReader();

    // The row of one file. A file that does not exist (or cannot be read) gets its path and type
    // with empty times and size.
    QStringList Row(const QString& path);

    // The rows of many files, in order. progress is called now and then with the number of rows
    // done; cancel, when set (read between files), ends the work early with the remaining rows
    // holding the path and type only, so the rows still match the paths one to one.
    std::vector<QStringList> Rows(const QStringList& paths,
                                  const std::atomic_bool* cancel = nullptr,
                                  const std::function<void(int done)>& progress = {});

private:
    TimeTextCache m_times;
};

} // namespace zentavo
