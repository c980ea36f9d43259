// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What the action lists' previews show: one file taken through a list of actions by the same
// name computation as a run, as texts of the whole file name.
namespace zentavo {

// One action's row of a list preview.
struct TPreviewCell {
    QString Text;        // the file name after the action (name and extension)
    QString Error;       // the action's error; Text is then empty
    bool Reached = true; // false for the actions after a failed one: their cell stays empty
};

// The preview of every action of one list for a file at position 0: file-name actions start
// from the file's name part and show the result followed by the unchanged extension (with its
// dot when it has one); extension actions start from the extension part and show the unchanged
// name, "." and the result. The walk stops at the first error. An empty file path gives cells
// that were not reached. The file list, when given, is the one the file heads (for the folder
// variables). Never throws.
QList<TPreviewCell> actionListPreview(const QStringList& actions, bool extensionActions,
                                      const QString& filePath, const QStringList* files = nullptr);

// The whole file name one edited action gives for a file: the list's actions before
// actionIndex (all of them when it is past the end), then actionText, from the name part (or the
// extension part), with the file's 0-based position in the file list when one is given. The
// first error ends it. Never throws.
TPreviewCell editedActionPreview(const QStringList& actions, int actionIndex,
                                 const QString& actionText, bool extensionActions, int fileIndex,
                                 const QString& filePath, const QStringList* files = nullptr);

} // namespace zentavo
