// SPDX-License-Identifier: GPL-3.0-or-later
// The run pages' runs: the test run into the preview grid, the real run into the log, and the
// undo of the last real run, each off the window thread through the engine's run controller.
#include "ui/pages/run_pages.h"

#include "engine/run_controller.h"
#include "engine/run_journals.h"
#include "grid/string_grid.h"
#include "project/zentavo_project.h"
#include "ui/grid/grid_view.h"
#include "ui/pages/grid_row_feed.h"
#include "ui/pages/page_host.h"
#include "ui/pages/run_session.h"
#include "ui/pages/select_files_scan.h"
#include "ui/services/environment_settings.h"
#include "ui/services/widget_hints.h"

#include <QListView>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStringListModel>

namespace zentavo::ui {

namespace {

const QString kUndoExecution = QStringLiteral("Undo Execution");

} // namespace

QWidget* TRunPages::dialogParent() const {
    return m_previewPage->window();
}

void TRunPages::ExecuteProject(bool test) {
    if (m_running)
        return;
    const QScopedValueRollback running(m_running, true);
    TZentavoProject& project = m_host.Project();
    TRunSession session(m_host.Prompts(), dialogParent());
    if (OpenFile)
        session.OpenFile = OpenFile;
    TRunController controller(project, session);
    controller.UseTargetFolder = m_host.UseTargetFolder();
    controller.XmlScreenLog = m_host.Settings().XMLLog;
    controller.UndoEnabled = m_undoExecution->isEnabled();
    controller.UndoHint = m_undoHint;
    controller.Journal = m_journal;
    controller.LoopOptions = LoopOptions;
    // The loop asks the clock first; that tells a run that got past its checks.
    bool loopStarted = false;
    controller.LoopOptions.Now = [&loopStarted, clock = LoopOptions.Now] {
        loopStarted = true;
        return clock ? clock() : QDateTime::currentDateTime();
    };

    // A test run's rows reach the preview grid in slices while it runs.
    TGridRowFeed preview(*m_previewGrid);
    if (test) {
        // A row for each file and one for each of its actions.
        preview.Expect(
            size_t(project.FileList().size()) *
            size_t(1 + project.FilenameActionList().size() + project.ExtensionActionList().size()));
        controller.LoopOptions.PreviewSink = [&preview](TPreviewRow& row) {
            QStringList cells;
            cells.reserve(qsizetype(row.size()));
            for (QString& cell : row)
                cells.append(std::move(cell));
            preview.Add(std::move(cells));
        };
    }
    session.ShowResults = [&] {
        if (test) {
            preview.Finish();
            m_previewView->SelectRow(1);
        } else {
            showLog(controller.ScreenLog());
        }
    };
    session.Run(project, [&] { controller.ExecuteProject(test); });

    // A test run that ended by an error shows no rows of its own, never those of an earlier run.
    if (test && loopStarted && !session.ResultsShown())
        replaceGridRows(*m_previewGrid, {});
    if (!test) {
        m_journal = controller.Journal;
        setUndoState(controller.UndoEnabled, controller.UndoHint);
    }
}

void TRunPages::UndoExecution() {
    if (m_running)
        return;
    const QScopedValueRollback running(m_running, true);
    TZentavoProject& project = m_host.Project();
    TRunSession session(m_host.Prompts(), dialogParent());
    session.BusyFromStart = true;
    TRunController controller(project, session);
    controller.UndoEnabled = m_undoExecution->isEnabled();
    controller.UndoHint = m_undoHint;
    controller.Journal = m_journal;
    session.Run(project, [&] { controller.UndoExecution(); });
    m_journal = controller.Journal;
    if (!controller.UndoEnabled)
        m_log->setStringList({});
    setUndoState(controller.UndoEnabled, controller.UndoHint);
    // The folder browser shows the disk as it is after the undo when it shows the target folder.
    const QString target = project.TargetDir().trimmed();
    if (!target.isEmpty())
        Q_EMIT FolderFilesChanged(target);
}

void TRunPages::ResetUndoExecution() {
    const TOfferedUndo offered = unfinishedRunUndo(
        LoopOptions.JournalFolder.isEmpty() ? runJournalFolder() : LoopOptions.JournalFolder);
    m_journal = offered.Journal;
    setUndoState(!offered.Journal.isEmpty(),
                 offered.Journal.isEmpty() ? kUndoExecution : offered.Hint);
}

void TRunPages::setUndoState(bool enabled, const QString& hint) {
    // The run words its hint as "Undo Execution (project - finish time)".
    m_undoHint = hint.startsWith(kUndoExecution)
                     ? tr("Undo Execution") + hint.mid(kUndoExecution.size())
                     : hint;
    setHint(m_undoExecution, m_undoHint);
    m_undoExecution->setEnabled(enabled);
    Q_EMIT UndoExecutionEnabled(enabled);
}

void TRunPages::showLog(const QStringList& lines) {
    m_log->setStringList(lines);
    if (lines.isEmpty())
        return;
    const QModelIndex last = m_log->index(int(lines.size()) - 1);
    m_logView->setCurrentIndex(last);
    m_logView->scrollTo(last);
}

} // namespace zentavo::ui
