// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/action_parameters.h"
#include "engine/folder_places.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// The name computation shared by the test run, the real run and the previews: a project's two
// action lists, read once, turning a file's source path into its new file name. Computing never
// touches the disk, except reading a file's tags for an expression that asks for them.
namespace zentavo {

class TNameExpressionTemplate;
class TZentavoProject;

// One action applied to one file, for the preview rows.
struct TActionStep {
    QString ActionLine;
    bool IsExtensionAction = false;
    QString Value; // the name part or extension part after the action
    QString Error; // empty on success
};

struct TNewName {
    QString InitialName;      // the name part of the source file
    QString InitialExtension; // its extension part, without the dot
    QString Name;             // the name part after the file-name actions
    QString Extension;        // the extension part after the extension actions
    QString NewFileName;      // the new file name; empty when Error is set
    QString Error;            // the last action error; the file is then not processed
    QList<TActionStep> Steps; // filled only when asked for

    bool ok() const { return Error.isEmpty(); }
};

class TRenamingRules {
public:
    // Reads the two action lists once. Never fails: lines that are no action change nothing.
    // The file list, when given, is the list the file positions refer to: the folder variables
    // count each file among the list's files of its folder (read in one pass, only when an action
    // or the extra text, such as an extended-log script, names one). Without it every file is
    // the only one of its folder.
    TRenamingRules(const QStringList& filenameActions, const QStringList& extensionActions,
                   bool breakOnError, const QStringList* files = nullptr,
                   QStringView extraText = {});
    // The project's action lists, its BreakOnError switch and its file list, as they are now;
    // its extended-log script counts as extra text.
    explicit TRenamingRules(const TZentavoProject& project);

    // The new name of the file at the 0-based position of the list with the given source path.
    // After an action error the remaining file-name actions still run unless BreakOnError is
    // set; the extension actions never run after one. Never throws.
    TNewName ComputeNewName(int fileIndex, const QString& sourcePath, bool withSteps = false) const;

    // Whether some action may read the files themselves (an expression may read tags or file
    // data); without one, a name depends only on the file's place and source path.
    bool ReadsFiles() const;

    // Where the file at the 0-based position stands among the list's files of its folder.
    TFolderPlace FolderPlace(int fileIndex, const QString& sourcePath) const {
        return m_folders.Place(fileIndex, sourcePath);
    }

    int FilenameActionCount() const { return int(m_filenameActions.size()); }
    int ExtensionActionCount() const { return int(m_extensionActions.size()); }

private:
    struct Action {
        QString line;
        TActionParameters parameters;
        // Expression actions: the text read once for all files.
        std::shared_ptr<const TNameExpressionTemplate> expression;
    };
    static std::vector<Action> readList(const QStringList& lines, bool isExtensionAction);

    std::vector<Action> m_filenameActions;
    std::vector<Action> m_extensionActions;
    bool m_breakOnError = true;
    TFolderPlaces m_folders;
};

} // namespace zentavo
