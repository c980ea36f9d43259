// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/export_table.h"
#include "grid/export_types.h"

#include <QString>

// The core of the grid menu's "Export" command: the format of each tag and the export of a grid
// to a file. The save dialog and opening the written file belong to the window.
namespace zentavo {

class TktStringGrid;

// The tags of the menu items.
enum TExportFormatTag {
    eftText = 0,
    eftHTML = 1,
    eftXML = 2,
    eftSYLK = 3,
    eftCSV = 4,
    eftXLSX = 5,
    eftXLS = 6,
};

struct TExportFormatInfo {
    QString DefaultExt; // without dot
    QString Filter;     // of the save dialog
};

// The extension and filter of a tag; any other tag is taken as "Text".
TExportFormatInfo exportFormatInfo(int tag);

// The name suggested in the save dialog: for the source list the project's name without folder
// and extension (or "New project" when it was never saved) and " Files"; else "Files".
QString suggestedExportName(bool sourceList, const QString& projectFileName);

// Builds the export table of the grid and writes it to the file in the format of the tag (any
// other tag is "Text"), replacing an existing file. "XML" writes the XML data packet whatever
// the file's extension. A cell that does not read as its column's type, a writer's error and a
// file that cannot be written raise EktExportError with the message to show; a file being
// replaced then keeps its old contents.
void exportGridToFile(const TktStringGrid& grid, TExportGridKind kind, int tag,
                      const QString& fileName, const TExportFont& menuFont = defaultMenuFont());

} // namespace zentavo
