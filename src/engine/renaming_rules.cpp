// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/renaming_rules.h"

#include "engine/apply_action.h"
#include "engine/file_tags.h"
#include "engine/name_expression_template.h"
#include "engine/name_split.h"
#include "engine/name_variables.h"
#include "project/zentavo_project.h"

#include <algorithm>

namespace zentavo {

namespace {

// Runs one list over a value; returns false when an action failed.
template <typename Actions>
bool runList(const Actions& actions, bool isExtensionAction, bool breakOnError, QString& value,
             const TActionFile& file, TFileTagCache& tags, TNewName& result, bool withSteps) {
    // Stays false once any action fails, even when later actions succeed; result.Error keeps the
    // last error.
    bool ok = true;
    for (const auto& action : actions) {
        TActionResult applied = applyActionParameters(action.parameters, isExtensionAction, value,
                                                      file, &tags, action.expression.get());
        // Recorded before value takes applied.Value by move, which would leave this step without
        // its value.
        if (withSteps)
            result.Steps.append({action.line, isExtensionAction, applied.Value, applied.Error});
        // The value after a failed action is still carried on to the next action.
        value = std::move(applied.Value);
        if (!applied.Error.isEmpty()) {
            result.Error = std::move(applied.Error);
            ok = false;
            // Stops only this list; the false return makes ComputeNewName skip the extension list.
            if (breakOnError)
                break;
        }
    }
    return ok;
}

} // namespace

// Keeps each line with its parameters. Only expression actions get a template, built once and
// shared by every file; the others hold nullptr.
std::vector<TRenamingRules::Action> TRenamingRules::readList(const QStringList& lines,
                                                             bool isExtensionAction) {
    std::vector<Action> actions;
    actions.reserve(lines.size());
    for (const QString& line : lines) {
        Action action{line, readActionParameters(line, isExtensionAction), nullptr};
        if (action.parameters.Kind == akExpression)
            action.expression =
                std::make_shared<const TNameExpressionTemplate>(action.parameters.Text);
        actions.push_back(std::move(action));
    }
    return actions;
}

TRenamingRules::TRenamingRules(const QStringList& filenameActions,
                               const QStringList& extensionActions, bool breakOnError,
                               const QStringList* files, QStringView extraText)
    : m_filenameActions(readList(filenameActions, false)),
      m_extensionActions(readList(extensionActions, true)), m_breakOnError(breakOnError) {
    // True for an action with an expression template that names a folder variable.
    const auto namesFolders = [](const Action& action) {
        return action.expression && action.expression->NamesFolders();
    };
    // The folder places are read only when a file list is given and the extra text or some
    // expression may use them; otherwise m_folders stays default-constructed.
    if (files && (mentionsFolderVariables(extraText) ||
                  std::any_of(m_filenameActions.begin(), m_filenameActions.end(), namesFolders) ||
                  std::any_of(m_extensionActions.begin(), m_extensionActions.end(), namesFolders)))
        m_folders = TFolderPlaces(*files);
}

TRenamingRules::TRenamingRules(const TZentavoProject& project)
    : TRenamingRules(project.FilenameActionList(), project.ExtensionActionList(),
                     project.BreakOnError(), &project.FileList(), project.ExtendedLogScript()) {}

// Any expression action counts, whether or not it actually reads tags or file data.
bool TRenamingRules::ReadsFiles() const {
    const auto isExpression = [](const Action& action) { return action.expression != nullptr; };
    return std::any_of(m_filenameActions.begin(), m_filenameActions.end(), isExpression) ||
           std::any_of(m_extensionActions.begin(), m_extensionActions.end(), isExpression);
}

// The file-name actions run on the name part, then the extension actions on the extension part.
// The new file name is joined only when both lists succeed; otherwise NewFileName stays empty and
// Error holds the failure.
TNewName TRenamingRules::ComputeNewName(int fileIndex, const QString& sourcePath,
                                        bool withSteps) const {
    TNewName result;
    TNameParts parts = splitFileName(sourcePath);
    result.InitialName = parts.Name;
    result.InitialExtension = parts.Extension;
    const TActionFile file{fileIndex, parts.Name, parts.Extension, sourcePath, &m_folders};
    // One cache per call, shared by both lists of this file.
    TFileTagCache tags;
    // Room for one step per action in both lists.
    if (withSteps)
        result.Steps.reserve(qsizetype(m_filenameActions.size() + m_extensionActions.size()));
    result.Name = std::move(parts.Name);
    result.Extension = std::move(parts.Extension);
    if (!runList(m_filenameActions, false, m_breakOnError, result.Name, file, tags, result,
                 withSteps))
        return result;
    if (!runList(m_extensionActions, true, m_breakOnError, result.Extension, file, tags, result,
                 withSteps))
        return result;
    result.NewFileName = joinNewFileName(result.Name, result.Extension);
    return result;
}

} // namespace zentavo
