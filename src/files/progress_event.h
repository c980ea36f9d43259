// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <functional>

namespace zentavo {

// Progress of a folder scan, called after every entry: the sender (none for scans), an index
// (-1 for scans), the number of entries accepted so far, the last accepted name in the folder
// being read and an empty destination. Setting cancel ends the scan after the current entry.
using TProgressEvent =
    std::function<void(QObject* sender, int index, int fileCount, const QString& srcFileName,
                       const QString& destFileName, bool& cancel)>;

} // namespace zentavo
