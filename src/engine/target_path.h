// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Where a file goes: its new name placed in the target folder or next to the source, with the
// checks a path must pass before any file is touched.
namespace zentavo {

// The target path of a new file name: the name placed in the target folder, or next to the source
// when there is none, with blanks next to a delimiter taken out of the name (not of the folder).
// Throws EngineError "The specified path is too long" for a
// name of 260 characters or more (or a part over 255 bytes) and "Invalid characters in path"
// for an empty or blank name or one with control characters (U+0000 to U+001F, U+007F) or
// " < > |.
QString resolveTargetPath(const QString& targetDir, const QString& newFileName,
                          const QString& sourcePath);

// Why the new file name is refused to its file alone, naming the new name and the source with
// their control characters made visible: a name holding a control character (U+0000 to U+001F,
// U+007F), which mostly comes from the source's own name. Empty when the name holds none.
// Never fails.
QString controlCharacterRefusal(const QString& newFileName, const QString& sourcePath);

// The warning of a preview row for a target path that no file clash explains: "Incorrect path."
// for two or more ":" or doubled delimiters; empty otherwise. Never fails.
QString incorrectPathWarning(const QString& targetPath);

} // namespace zentavo
