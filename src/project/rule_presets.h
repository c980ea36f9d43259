// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// Rule presets: a project's two action lists and its main action saved under a name, to be put
// into other projects. A preset is a project file without files (NAME.zvp), so any preset opens
// as a project too. The user's presets live in one folder; presets installed with the program
// live in others, are read-only, and are listed after the user's (a user's preset of the same
// name takes the place of an installed one).
namespace zentavo {

// The rules a preset holds.
struct TPresetRules {
    QStringList FilenameActions;
    QStringList ExtensionActions;
    bool Renaming = false;
};

// One listed preset.
struct TPresetEntry {
    QString Name;
    QString Path;
    bool Installed = false; // one of the program's own, which cannot be renamed or deleted
    QString Error;          // why the file cannot be read as a preset; empty when it can
};

// The largest preset file read; rules are a few lines, so anything larger is no preset.
inline constexpr qint64 kMaxPresetSize = qint64(1) << 20;

// Why the text cannot name a preset, as a sentence; empty when it can. A name is a plain file
// name of 1 to 120 characters without a folder delimiter, without the characters \ : * ? " < >
// | and control characters, that does not begin with "." or a blank or end with a blank, so that a
// name never reaches outside the presets folder or hides its file.
QString presetNameRefusal(const QString& name);

// The user's presets folder: zentavo/presets in the user's data folder (XDG_DATA_HOME, by
// default ~/.local/share).
QString userPresetFolder();

// The folders of the presets installed with the program: share/zentavo/presets under the
// program's prefix, and presets/ beside the executable (a build folder). Only existing ones.
QStringList installedPresetFolders();

class TPresetStore {
public:
    TPresetStore(QString userFolder, QStringList installedFolders);

    // Every preset, the user's first, then the installed ones not named like a user's, each
    // group by name (digits as numbers, case ignored). Each file is read, so that one that cannot
    // be used is listed with its error. Missing folders list nothing; never throws.
    std::vector<TPresetEntry> List() const;

    // The rules of the named preset, the user's before an installed one, read whole. Throws
    // ProjectError for a name that is refused or not found, and for a file that cannot be read or
    // is no project; nothing is returned half.
    TPresetRules Load(const QString& name) const;

    // Whether the user has a preset of that name (an installed one does not count).
    bool UserPresetExists(const QString& name) const;

    // Saves the rules as the user's preset of that name, replacing one that exists, through a
    // temporary file so that a failure leaves the old preset. Creates the folder when needed.
    // Throws ProjectError for a refused name or a failed write.
    void Save(const QString& name, const TPresetRules& rules) const;

    // Renames a user's preset. Throws ProjectError for a refused name, a preset that is not the
    // user's, a new name already taken, or a failed rename (the preset then keeps its name).
    void Rename(const QString& name, const QString& newName) const;

    // Deletes a user's preset. Throws ProjectError for a refused name, a preset that is not the
    // user's, or a failed deletion.
    void Remove(const QString& name) const;

    const QString& UserFolder() const { return m_userFolder; }

private:
    QString userPath(const QString& name) const;
    QString installedPath(const QString& name) const;
    // The path of the user's preset; throws ProjectError for a refused name, an installed preset
    // or none.
    QString existingUserPath(const QString& name) const;

    QString m_userFolder;
    QStringList m_installedFolders;
};

} // namespace zentavo
