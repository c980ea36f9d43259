// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QFileSystemModel;
class QLabel;
class QLineEdit;
class QSplitter;
class QTimer;
class QToolButton;
class QTreeView;

namespace zentavo {
class TktStringGrid;
}

// The page "Select files": the folder browser (folder edit, folder tree, mask, file grid) above
// the project's source list, and every operation that builds, orders and cleans up that list.
// Each change of the list is handed to the project as one undoable command.
namespace zentavo::ui {

class IPageHost;
struct TEnvironmentSettings;
class TDateTakenFiller;
class TGridPopupMenu;
class TktGridView;
struct TRowBlock;

class TSelectFilesPage : public QWidget {
    Q_OBJECT

public:
    explicit TSelectFilesPage(IPageHost& host, QWidget* parent = nullptr);

    // Fills the source list from the project's file list. Long lists read the files' details off
    // the window thread behind the progress dialog; Cancel leaves the details blank. With
    // reuseShownRows, files already shown keep their rows and only new ones are read.
    void ReloadSourceList(bool reuseShownRows = false);
    // Adds one file after the given data row (-1 appends); false, with a beep, when it is already
    // listed and duplicates are not allowed.
    bool CheckAddFileToProject(int row, const QString& fileName);
    // Records the removal of every file and empties the list.
    void ClearFiles();
    // Enables the source list's buttons by its contents and selection.
    void UpdateSourceButtons();
    // Shows or hides the "Date taken" column of both file grids; while shown, it is filled from
    // the files' metadata in the background.
    void SetDateTakenShown(bool shown);

    // The page's part of the environment settings: "Include subfolders", the mask and its
    // history, the two grids' column widths, the file grid's sort order, the "Date taken" column
    // and, last, the folder shown (its scan follows once the window is idle).
    void RestoreSettings(const TEnvironmentSettings& settings);
    void SaveSettings(TEnvironmentSettings& settings) const;
    // After the Options dialog: the "Date taken" column as the settings say, and the file grid
    // sorted again when the rule for sorting names changed.
    void ApplyOptions(const TEnvironmentSettings& settings, bool nameSortChanged);

    TktGridView* SourceView() const { return m_sourceView; }
    // The fillers of the "Date taken" column of the file grid and of the source list.
    TDateTakenFiller* FileDates() const { return m_fileDates; }
    TDateTakenFiller* SourceDates() const { return m_sourceDates; }
    TktStringGrid& SourceGrid() const { return *m_sourceGrid; }
    TktGridView* FileView() const { return m_fileView; }
    TktStringGrid& FileGrid() const { return *m_fileGrid; }
    QCheckBox* SubDirsCheck() const { return m_subDirs; }
    QComboBox* MaskBox() const { return m_mask; }
    // The popup menu shared by the window's grids and lists.
    TGridPopupMenu* PopupMenu() const { return m_popup; }

    // The folder the browser shows, and showing another one (selected in the tree, which then
    // rescans the file grid as soon as the window is idle).
    QString Folder() const;
    void SetFolder(const QString& folder);
    // Scans the folder into the file grid now, behind the progress dialog when it takes a while.
    void RescanFileGrid();
    // Scans the file grid again, as "Refresh current folder" does, when the browser shows this
    // folder; does nothing for any other folder.
    void RescanFolder(const QString& folder);

    // The operations of the buttons, keys and drops.
    // "Add Selected" (all = false) and "Add All Files" (all = true) from the file grid.
    void AddFromFileGrid(bool all);
    // Files and folders dropped from a file manager (or named on the command line), in order.
    void DropFiles(const QStringList& names);
    void MoveUp();
    void MoveDown();
    void MoveToPosition();
    void RemoveSelected();
    void RemoveNotExisting();
    void RemoveAll();
    void Randomize();

Q_SIGNALS:
    // The folder shown in the browser changed.
    void FolderChanged(const QString& folder);
    // The source list changed by an operation of this page (the first file may be another one).
    void SourceListChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* createBrowser();
    QWidget* createSourceList();
    QWidget* createFileButtons();
    void connectSourceButtons();
    void folderSelected();
    void revealFolder();
    void applyTypedFolder();
    void applyMask();
    void requestRescan();
    void updateMaskHistory(const QString& mask);
    void updateFileButtons();
    void keepTreeThird();
    void showAddedCount(int count);
    QStringList sourcePaths() const;
    void recordSourceSort();
    void afterListOperation();
    void selectBlock(int top, int bottom, int current);
    TRowBlock sourceBlock() const;

    IPageHost& m_host;
    QSplitter* m_vertical = nullptr;
    QSplitter* m_explorer = nullptr;
    bool m_explorerSplitMoved = false;
    bool m_revealFolder = false;
    QElapsedTimer m_revealClock;
    QLineEdit* m_folderEdit = nullptr;
    QTreeView* m_folderTree = nullptr;
    QFileSystemModel* m_folderModel = nullptr;
    QToolButton* m_up = nullptr;
    QToolButton* m_back = nullptr;
    QToolButton* m_explore = nullptr;
    QToolButton* m_refresh = nullptr;
    QComboBox* m_mask = nullptr;
    QCheckBox* m_subDirs = nullptr;
    TktStringGrid* m_fileGrid = nullptr;
    TktGridView* m_fileView = nullptr;
    TktStringGrid* m_sourceGrid = nullptr;
    TktGridView* m_sourceView = nullptr;
    QToolButton* m_addSelected = nullptr;
    QLabel* m_addedLabel = nullptr;
    QTimer* m_addedTimer = nullptr;
    TGridPopupMenu* m_popup = nullptr;
    TDateTakenFiller* m_fileDates = nullptr;
    TDateTakenFiller* m_sourceDates = nullptr;
    QList<QToolButton*> m_fileButtons;
    QList<QToolButton*> m_sourceButtons;
    QString m_oldDir1;
    QString m_oldDir2;
    QString m_prevMask;
    // The folder the file grid was scanned from: its paths are relative to it.
    QString m_scannedFolder;
    // Long work runs in a nested event loop; work asked for meanwhile waits for it.
    bool m_busy = false;
    bool m_rescanQueued = false;
};

} // namespace zentavo::ui
