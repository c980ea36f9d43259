#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QFileSystemModel;
class QLineEdit;
class QSplitter;
class QToolButton;
class QTreeView;

namespace zentavo {
class TktStringGrid;
}

// The page "Select files": the folder browser (folder edit, folder tree, mask, file grid) above
// the project's source list.
namespace zentavo::ui {

class IPageHost;
class TktGridView;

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
    // Enables the source list's buttons by its contents.
    void UpdateSourceButtons();

    TktGridView* SourceView() const { return m_sourceView; }
    TktStringGrid& SourceGrid() const { return *m_sourceGrid; }
    TktGridView* FileView() const { return m_fileView; }
    TktStringGrid& FileGrid() const { return *m_fileGrid; }
    QCheckBox* SubDirsCheck() const { return m_subDirs; }
    QComboBox* MaskBox() const { return m_mask; }

    // The folder the browser shows, and showing another one (selected in the tree).
    QString Folder() const;
    void SetFolder(const QString& folder);

Q_SIGNALS:
    // The folder shown in the browser changed.
    void FolderChanged(const QString& folder);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* createBrowser();
    QWidget* createSourceList();
    void folderSelected();
    void applyTypedFolder();
    void keepTreeThird();

    IPageHost& m_host;
    QSplitter* m_vertical = nullptr;
    QSplitter* m_explorer = nullptr;
    bool m_explorerSplitMoved = false;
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
    QList<QToolButton*> m_fileButtons;
    QList<QToolButton*> m_sourceButtons;
    QString m_oldDir1;
    QString m_oldDir2;
};

} // namespace zentavo::ui
