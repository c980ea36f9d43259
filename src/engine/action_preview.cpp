// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/action_preview.h"

#include "engine/renaming_rules.h"

#include <algorithm>

namespace zentavo {

namespace {

// The whole file name a value of the walked part gives.
QString previewText(const TNewName& name, const QString& value, bool extensionActions) {
    // Extension actions always put a dot between the unchanged name and the result, even when the
    // result is empty.
    if (extensionActions)
        return name.InitialName + QLatin1Char('.') + value;
    // A file without an extension shows no trailing dot.
    if (name.InitialExtension.isEmpty())
        return value;
    return value + QLatin1Char('.') + name.InitialExtension;
}

// The file taken through one list; the walk stops at the first error.
TNewName walk(const QStringList& actions, bool extensionActions, int fileIndex,
              const QString& filePath, const QStringList* files) {
    // The actions go into whichever of the two rule lists is previewed and the other list is left
    // empty, so only that part of the name changes.
    const QStringList none;
    const TRenamingRules rules(extensionActions ? none : actions, extensionActions ? actions : none,
                               true, files);
    return rules.ComputeNewName(fileIndex, filePath, true);
}

} // namespace

QList<TPreviewCell> actionListPreview(const QStringList& actions, bool extensionActions,
                                      const QString& filePath, const QStringList* files) {
    // Every cell starts as not reached, one per action; cells the walk never reaches keep that
    // state.
    QList<TPreviewCell> cells(actions.size(), TPreviewCell{QString(), QString(), false});
    // Without a file there is nothing to walk, so every cell stays not reached.
    if (filePath.isEmpty())
        return cells;
    const TNewName name = walk(actions, extensionActions, 0, filePath, files);
    // There can be fewer steps than actions when the walk stopped at an error; the two bounds keep
    // the index inside both lists.
    for (qsizetype i = 0; i < name.Steps.size() && i < cells.size(); ++i) {
        const TActionStep& step = name.Steps.at(i);
        TPreviewCell& cell = cells[i];
        cell.Reached = true;
        // A failed step shows its error and leaves Text empty; the cells after it stay not reached
        // because the walk stopped there.
        if (!step.Error.isEmpty())
            cell.Error = step.Error;
        else
            cell.Text = previewText(name, step.Value, extensionActions);
    }
    return cells;
}

TPreviewCell editedActionPreview(const QStringList& actions, int actionIndex,
                                 const QString& actionText, bool extensionActions, int fileIndex,
                                 const QString& filePath, const QStringList* files) {
    // Clamping makes a negative index keep no earlier actions and an index past the end keep them
    // all; index 2 of five actions keeps actions 0 and 1, then appends the edited text.
    QStringList list = actions.mid(0, std::clamp<qsizetype>(actionIndex, 0, actions.size()));
    list.append(actionText);
    const TNewName name = walk(list, extensionActions, fileIndex, filePath, files);
    // An error from an earlier action or from the edited one is returned, with the cell marked
    // reached.
    if (!name.ok())
        return {QString(), name.Error, true};
    // Only the final value counts here, not the values of the single steps.
    const QString& value = extensionActions ? name.Extension : name.Name;
    return {previewText(name, value, extensionActions), QString(), true};
}

} // namespace zentavo
