// SPDX-License-Identifier: GPL-3.0-or-later
// The folder browser of the page "Select files": the folder tree with its history, the mask and
// the scan of the file grid.
#include "files/scan_rows.h"
#include "grid/string_grid.h"
#include "platform/paths.h"
#include "ui/dialogs/progress_dialog.h"
#include "ui/grid/grid_view.h"
#include "ui/pages/page_host.h"
#include "ui/pages/progress_run.h"
#include "ui/pages/select_files_page.h"
#include "ui/pages/select_files_scan.h"
#include "ui/pages/worker_run.h"
#include "ui/services/environment_settings.h"
#include "ui/services/user_prompts.h"
#include "ui/services/widget_hints.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

namespace zentavo::ui {

QString TSelectFilesPage::Folder() const {
    return m_folderModel->filePath(m_folderTree->currentIndex());
}

void TSelectFilesPage::SetFolder(const QString& folder) {
    if (folder.isEmpty() || folder == Folder())
        return;
    const QModelIndex index = m_folderModel->index(folder);
    if (!index.isValid())
        return;
    m_folderTree->setCurrentIndex(index);
    m_folderTree->scrollTo(index);
    // The tree reads folders in the background: the folder comes into view once its parent
    // has been read.
    m_revealFolder = true;
    m_revealClock.start();
}

// Rows read later may come in above the folder and push it down, so it is kept in view until the
// user takes the tree in hand, or for a few seconds.
void TSelectFilesPage::revealFolder() {
    constexpr qint64 kRevealMs = 3000;
    if (!m_revealFolder || m_revealClock.elapsed() > kRevealMs) {
        m_revealFolder = false;
        return;
    }
    m_folderTree->scrollTo(m_folderTree->currentIndex());
}

void TSelectFilesPage::folderSelected() {
    const QString folder = Folder();
    const QString parent = platform::extractFilePath(platform::excludeTrailingDelimiter(folder));
    m_up->setEnabled(!parent.isEmpty() && parent != folder && platform::isFolder(parent));
    m_oldDir1 = m_oldDir2;
    m_oldDir2 = folder;
    m_back->setEnabled(!m_oldDir1.isEmpty());
    setHint(m_back, m_oldDir1.isEmpty() ? tr("Back to previous folder")
                                        : tr("Back to previous folder") + QStringLiteral(" (") +
                                              m_oldDir1 + QLatin1Char(')'));
    m_explore->setEnabled(!folder.isEmpty());
    m_refresh->setEnabled(!folder.isEmpty());
    if (m_folderEdit->text() != folder)
        m_folderEdit->setText(folder);
    requestRescan();
    Q_EMIT FolderChanged(folder);
}

void TSelectFilesPage::applyTypedFolder() {
    const QString typed = m_folderEdit->text().trimmed();
    if (platform::isFolder(typed))
        SetFolder(QDir::cleanPath(typed));
    else
        m_folderEdit->setText(Folder());
}

void TSelectFilesPage::applyMask() {
    const QString mask = m_mask->currentText().trimmed();
    if (mask == m_prevMask)
        return;
    m_prevMask = mask;
    requestRescan();
}

// A scan asked for while the window is busy, or several asked for at once (a folder selected
// during start-up, a click meanwhile), run once, when the window is idle.
void TSelectFilesPage::requestRescan() {
    if (m_rescanQueued)
        return;
    m_rescanQueued = true;
    QTimer::singleShot(0, this, [this] {
        if (!m_rescanQueued)
            return; // already scanned meanwhile
        if (m_busy) {
            m_rescanQueued = false;
            requestRescan();
            return;
        }
        RescanFileGrid();
    });
}

void TSelectFilesPage::RescanFolder(const QString& folder) {
    const QString shown = Folder();
    if (!shown.isEmpty() && platform::samePath(platform::excludeTrailingDelimiter(shown),
                                               platform::excludeTrailingDelimiter(folder)))
        requestRescan();
}

void TSelectFilesPage::updateMaskHistory(const QString& mask) {
    QStringList& masks = m_host.Settings().Masks;
    pushMaskHistory(masks, mask);
    const QSignalBlocker blocker(m_mask);
    m_mask->clear();
    m_mask->addItems(masks);
    m_mask->setCurrentIndex(0);
}

void TSelectFilesPage::RescanFileGrid() {
    m_rescanQueued = false;
    if (m_busy) {
        requestRescan();
        return;
    }
    const QString mask = m_mask->currentText().trimmed();
    if (!mask.isEmpty())
        updateMaskHistory(mask);
    m_prevMask = mask;
    const QString folder = Folder();
    const bool subDirs = m_subDirs->isChecked();
    const TktGridSortItems keys = m_fileGrid->SortItems();
    const bool natural = m_host.Settings().NaturalSortNames;
    std::vector<QStringList> rows;
    TListProblems problems;
    if (!folder.isEmpty()) {
        m_busy = true;
        TProgressRun run;
        run.Caption = tr("Scanning folders in progress...");
        run.Update = [this](TProgressFrm& dialog, const TWorkerProgress& progress) {
            showScanProgress(dialog, progress);
            m_host.SetStatusText(scanningText(progress.Count()));
        };
        runWithProgress(window(), run, [&](TWorkerProgress& progress) {
            rows = sortedFileGridRows(
                scanFolderRows(folder, mask, subDirs, progressInto(progress), problems), keys,
                natural);
        });
        m_busy = false;
    }
    m_scannedFolder = folder;
    replaceGridRows(*m_fileGrid, std::move(rows));
    m_fileView->SelectRow(1);
    m_host.SetStatusText(QString());
    updateFileButtons();
    if (!problems.IsEmpty())
        m_host.Prompts().ShowError(listProblemsReport(problems));
}

} // namespace zentavo::ui
