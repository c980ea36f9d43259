// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/action_parameters.h"
#include "engine/folder_places.h"

#include <QString>

// One action applied to one name part or extension part.
namespace zentavo {

class TFileTagCache;
class TNameExpressionTemplate;

// What an action needs to know about the file it works on.
struct TActionFile {
    int FileIndex = 0;        // 0-based position in the project's file list
    QString InitialName;      // the name part before any action
    QString InitialExtension; // the extension part before any action
    QString FilePath;         // the full source path
    // Where the list's files stand in their folders; none: the file is the only one of its own.
    const TFolderPlaces* Folders = nullptr;
};

struct TActionResult {
    QString Value;
    QString Error; // empty on success; the value is then of no further use
};

// Applies one action line, read anew, to the current value. Never throws: any failure becomes
// the error text. A line that is no action keeps the value without an error.
TActionResult ApplyAction(const QString& actionLine, bool isExtensionAction, int fileIndex,
                          const QString& currentValue, const QString& initialName,
                          const QString& initialExtension, const QString& filePath);

// The same for parameters read once, reading tags through the cache when one is given. An
// expression action evaluates through the prepared form of its text when one is given.
TActionResult applyActionParameters(const TActionParameters& action, bool isExtensionAction,
                                    const QString& currentValue, const TActionFile& file,
                                    TFileTagCache* tagCache = nullptr,
                                    const TNameExpressionTemplate* expression = nullptr);

} // namespace zentavo
