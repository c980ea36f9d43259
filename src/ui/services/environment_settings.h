// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

// The user's environment settings: preferences and window state that belong to no project. They
// are read once when the main window is created and written once when it closes, to an INI file
// in the user's configuration folder, one file per major program version.
namespace zentavo::ui {

// The column widths (and, for the folder browser's file grid, the sort order) of one grid.
struct TGridSettings {
    QList<int> ColumnWidths;
    QString SortOrder; // keys as text ("2 desc;0"); only the folder browser's grid keeps one
};

struct TEnvironmentSettings {
    // Section "Settings".
    QString LastFolder;
    QString Mask;
    bool IncludeSubDirs = false;
    bool XMLLog = false;
    bool ShowHints = true;
    bool FullPathInTitleBar = false;
    bool NewVersionNotify = true;
    QString NewVersionNotifyPrevVersion;
    double NewVersionNotifyPrevDate = 0;
    // The day of the last automatic update check (invalid: never), so that it runs once a week.
    QDate NewVersionNotifyCheckDate;
    // The address of the version-history page when the file names one (empty: the program's
    // own); read only, so that an address put into the file by hand is kept.
    QString NewVersionNotifyURL;
    bool PrintOptShowFileNumbers = true;
    bool PrintOptShowFullPaths = false;
    bool PrintOptOmitExt = true;
    bool AllowAddDuplicates = false;
    // The name and path columns of the file grids sort "IMG_2" before "IMG_10".
    bool NaturalSortNames = true;
    // The file grids show the "Date taken" column (read from the files' metadata).
    bool ShowDateTaken = false;

    // Section "Masks", most recent first. Unlimited while the program runs; 16 are read.
    QStringList Masks;
    // Section "Recent Projects", most recent first; at most kMaxRecentProjects.
    QStringList RecentProjects;

    // Sections "SelFolderFilesGrid", "ProjectFilesGrid", "PreviewGrid".
    TGridSettings SelFolderFilesGrid{{180, 110, 42, 72, 110, 110}, QStringLiteral("0")};
    TGridSettings ProjectFilesGrid{{280, 110, 42, 72, 110, 110}, {}};
    TGridSettings PreviewGrid{{43, 122, 126, 160, 115}, {}};

    // Section "Placement": the normal-position rectangle and the maximised state.
    QRect Placement;
    bool Maximized = false;
};

inline constexpr int kMaxMaskHistoryRead = 16;
inline constexpr int kMaxRecentProjects = 12;

// The settings file of this major version: "Zentavo/Zentavo Pro/<major>.ini" in the user's
// configuration folder (XDG_CONFIG_HOME, by default ~/.config).
QString environmentSettingsPath();

// The major version of a version text: the digits before its first "."; 0 when there is no "."
// after the first character or those are no digits.
int majorVersionOf(const QString& version);

// Reads the settings file value by value over the given defaults (LastFolder and Placement are
// the caller's: the current folder and the window's normal rectangle). A missing or damaged file,
// or a value that is missing or cannot be read, leaves that default; a recent project whose file
// no longer exists is dropped. The mask history and the recent projects of an existing file
// replace those of the defaults. Never fails.
TEnvironmentSettings loadEnvironmentSettings(const QString& path,
                                             const TEnvironmentSettings& defaults);

// Writes every setting to the file through a temporary file in the same folder that replaces it
// only when complete, so a crash or a full disk never leaves a broken file. False with a message
// in *error when it could not be written; the old file then stays.
bool saveEnvironmentSettings(const QString& path, const TEnvironmentSettings& settings,
                             QString* error = nullptr);

// Moves a non-blank mask to the top of the history (removed from its old place first).
void pushMaskHistory(QStringList& masks, const QString& mask);

// Moves a project file to the top of the recent list (an entry naming the same path removed
// first) and keeps at most kMaxRecentProjects entries.
void addRecentProject(QStringList& recents, const QString& fileName);

// Where a saved window rectangle goes: itself when the screen nearest to it (the one showing most
// of it) is the primary screen, otherwise the primary screen's work area; a rectangle on no screen
// at all goes to that work area too. screens are the screens' geometries; primary indexes them.
// An empty saved rectangle, or a primary index outside screens, leaves the rectangle as it is.
QRect placementOnScreens(const QRect& saved, const QList<QRect>& screens, int primary,
                         const QRect& primaryWorkArea);

} // namespace zentavo::ui
