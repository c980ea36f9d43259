#pragma once

#include <QStringList>

class QMimeData;

// The files a drag from a file manager carries.
namespace zentavo::ui {

// The local paths of the file URLs in the dragged data, in their order, read byte for byte (see
// platform::localFileOfUrl); URLs of other schemes are left out. A path a file list cannot keep
// (platform::listEntryRefusal) is left out too and, when refused is given, appended to it for the
// caller to report. Null data or data without URLs gives the empty list.
QStringList droppedLocalFiles(const QMimeData* data, QStringList* refused = nullptr);

} // namespace zentavo::ui
