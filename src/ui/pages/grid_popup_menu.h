// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/dialogs/find_dialog.h"

#include <QAbstractItemView>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QAction;
class QMenu;
class QWidget;

// The popup menu that every grid and list box of the window shares ("Run / Open", "Show in
// Folder", "Find...", "Copy", "Save...", "Export", "Print..."), and the commands behind its items,
// which the buttons of the pages run too.
//
// Other pages give their controls the menu with one call each, through their host:
//     host.PopupMenu()->AttachGrid(previewView, TPopupGrid::Preview); // also Ctrl+F finds in it
//     host.PopupMenu()->AttachGrid(actionView, TPopupGrid::Other);
//     host.PopupMenu()->AttachList(logView, QStringLiteral("_Log"));
namespace zentavo::ui {

class IPageHost;
class TktGridView;

// Which grid of the window a grid view is: it decides the menu's items, the table an export
// writes and what "Find" searches.
enum class TPopupGrid {
    FileGrid,   // the folder browser's file grid (paths relative to its folder)
    SourceList, // the project's source list
    Preview,    // the preview grid
    Other,      // any other grid (the action lists)
};

// The role a view was given by AttachGrid (none for other controls), and the save suffix a list
// box was given by AttachList (none for other controls).
std::optional<TPopupGrid> popupGridOf(const QAbstractItemView* view);
std::optional<QString> popupSaveSuffixOf(const QAbstractItemView* view);

class TGridPopupMenu : public QObject {
    Q_OBJECT

public:
    // Made once per window by the page "Select files" with its two grids; folder gives the
    // folder the file grid's paths are relative to.
    TGridPopupMenu(IPageHost& host, TktGridView* fileView, TktGridView* sourceView,
                   std::function<QString()> folder, QWidget* parent);
    ~TGridPopupMenu() override;

    // Gives a grid view the menu on a right click (a click on a row outside the selection selects
    // that row first), F5 for "Run / Open" and Ctrl+F for "Find..." where the menu offers them.
    void AttachGrid(TktGridView* view, TPopupGrid grid);
    // Gives a list box (a view of one column of lines) the menu with "Copy" (all lines) and
    // "Save..." (the project's name without extension followed by saveSuffix, e.g. "_Log", is
    // proposed).
    void AttachList(QAbstractItemView* list, const QString& saveSuffix);

    QMenu* Menu() const { return m_menu; }
    // Opens the menu at a global position for a control (its target; nullptr for none).
    void Popup(QAbstractItemView* target, const QPoint& globalPos);
    // Shows, hides, enables and disables the items for a target (nullptr for none).
    void UpdateItems(QAbstractItemView* target);
    QAbstractItemView* Target() const { return m_target; }
    // F5 on a control: "Run / Open" when the menu would offer it enabled there.
    void RunFromKey(QAbstractItemView* control);

    // The commands. A source or grid that is no grid (or list) of the window does nothing.
    // Opens the names of the selected block (a list box: its selected lines) with their default
    // programs; several names are asked about first.
    void OpenFiles(QAbstractItemView* source);
    // Opens the folders of the selected block's files in the file manager, each with its files
    // selected.
    void ShowInFolder(QAbstractItemView* source);
    // Opens the find dialog for the file grid when fromFileGrid (and it is not empty), else for
    // the preview grid on its page, else for the source list.
    void OpenFind(bool fromFileGrid);
    // One search of the find dialog in the grid that applies now.
    void FindNext();
    // Copies every data row and column of the grid.
    void CopyAll(TktGridView* grid);
    // Copies column 0 of the selected block, each line ended by CR LF, as the grid shows it.
    void CopySelectedNames(TktGridView* grid);
    // Exports the grid in the format of the tag to a file the user chooses, then opens it.
    void Export(TktGridView* grid, int tag);
    // Drops down the export formats below a button, for the grid.
    void ShowExportMenu(TktGridView* grid, QWidget* button);
    // Prints column 0 of the grid after the print options dialog.
    void Print(TktGridView* grid);
    // A list box's lines: to the clipboard (each ended by CR LF), or saved to a text file.
    void CopyLines(QAbstractItemView* list);
    void SaveLines(QAbstractItemView* list);

    // The find dialog (nullptr until first opened) and the last text searched for.
    TFindDialog* FindDialog() const { return m_find; }
    QString LastFindText() const { return m_lastFindText; }

    // How a folder is shown with its items selected (the file manager by default; tests record
    // the calls). Returns false when nothing could be started.
    std::function<bool(const QString& folder, const QStringList& names)> ShowInFolderCall;
    // When set, printing goes into this PDF file instead of the default printer.
    QString PrintPdfFile;

private:
    void createMenu();
    QMenu* createExportMenu(QWidget* parent, const std::function<TktGridView*()>& grid);
    TktGridView* targetGrid() const;
    QStringList blockNames(QAbstractItemView* source) const;
    QString projectBaseName() const;
    TktGridView* previewOnCurrentPage() const;

    IPageHost& m_host;
    TktGridView* m_fileView;
    TktGridView* m_sourceView;
    std::function<QString()> m_folder;
    QMenu* m_menu = nullptr;
    QPointer<QAbstractItemView> m_target;
    QPointer<TFindDialog> m_find;
    // The preview grids given the menu: "Find" searches the one on the page shown.
    QList<QPointer<TktGridView>> m_previews;
    QString m_lastFindText;

    QAction* m_run = nullptr;
    QAction* m_showInFolder = nullptr;
    QAction* m_separator1 = nullptr;
    QAction* m_findAction = nullptr;
    QAction* m_separator2 = nullptr;
    QAction* m_copyGrid = nullptr;
    QAction* m_copySelected = nullptr;
    QAction* m_separator3 = nullptr;
    QAction* m_copyNames = nullptr;
    QAction* m_copyList = nullptr;
    QAction* m_saveList = nullptr;
    QAction* m_export = nullptr;
    QAction* m_print = nullptr;
};

} // namespace zentavo::ui
