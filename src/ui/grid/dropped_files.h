// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

class QMimeData;

// The files a drag from a file manager carries.
namespace zentavo::ui {

// The local paths of the file URLs in the dragged data, in their order, read byte for byte (see
// platform::localFileOfUrl); URLs of other schemes are left out. Paths a file list cannot keep
// are passed on too, for the receiver to refuse and report. Null data or data without URLs gives
// the empty list.
QStringList droppedLocalFiles(const QMimeData* data);

} // namespace zentavo::ui
