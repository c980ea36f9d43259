// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window for the tests of the page "Select files": helpers to scan a folder into the
// file grid, fill the source list and answer the modal dialogs the page opens.
#include "window/test_window.h"

#include "grid/string_grid.h"
#include "ui/grid/grid_view.h"
#include "ui/pages/select_files_page.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QTest>
#include <QTimer>

#include <functional>

struct SelectFilesWindow : TestWindow {
    zentavo::ui::TSelectFilesPage* page = nullptr;

    SelectFilesWindow() {
        page = form->SelectFilesPage();
        // The first scan of the start-up folder is done before any test step.
        QApplication::processEvents();
    }
    ~SelectFilesWindow() { form->Project().SetModified(false); }

    zentavo::TktStringGrid& files() const { return page->FileGrid(); }
    zentavo::TktStringGrid& list() const { return page->SourceGrid(); }

    QAbstractButton* button(const char* name) const {
        return find<QAbstractButton>(QString::fromLatin1(name));
    }
    void click(const char* name) const {
        QAbstractButton* b = button(name);
        ASSERT_TRUE(b->isEnabled()) << name;
        b->click();
    }
    // Creates one-byte files in a folder of the test directory and returns the folder.
    QString folder(const QString& name, const QStringList& files) const {
        QDir().mkpath(dir.file(name));
        for (const QString& file : files)
            dir.write(name + QLatin1Char('/') + file, QByteArray("x"));
        return dir.file(name);
    }
    // Shows the folder in the browser and scans it into the file grid now.
    void scan(const QString& path) const {
        page->SetFolder(path);
        page->RescanFileGrid();
    }
    // Puts the files into the project and the source list, with no history.
    void setList(const QStringList& paths) const {
        project().AddFiles(paths);
        project().UndoRedoManager().Clear();
        page->ReloadSourceList();
    }
    // Column 0 of the source list, as the project's list should read.
    QStringList shown() const {
        QStringList paths;
        if (!list().IsEmpty())
            for (int row = 1; row < list().RowCount(); ++row)
                paths.append(list().Cells(0, row));
        return paths;
    }
    // Selects the data rows top ... bottom of a view, the current row at top.
    static void selectRows(zentavo::ui::TktGridView* view, int top, int bottom) {
        auto* model = view->model();
        view->selectionModel()->setCurrentIndex(model->index(top - 1, 0),
                                                QItemSelectionModel::NoUpdate);
        view->selectionModel()->select(
            QItemSelection(model->index(top - 1, 0),
                           model->index(bottom - 1, model->columnCount() - 1)),
            QItemSelectionModel::ClearAndSelect);
    }
    QString undoText() const { return action("MnuUndo")->text(); }
    void undo() const { trigger("MnuUndo"); }
    void redo() const { trigger("MnuRedo"); }
};

// Runs act on the next modal dialog of type Dialog once it is shown.
template <typename Dialog> void whenDialogShown(std::function<void(Dialog&)> act) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            act(*dialog);
        }
    });
    timer->start();
}
