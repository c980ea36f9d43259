// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/string_grid.h"
#include "ui/grid/grid_view.h"

#include <QHeaderView>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// Readable failures for texts.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

// A shown grid view over a small file list: Name, Size (numeric), Type.
class GridViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        grid = std::make_unique<zentavo::TktStringGrid>(3);
        grid->SetRows(0, {"Name", "Size", "Type"});
        fill({{"delta", "10", "txt"},
              {"alpha", "9", "jpg"},
              {"charlie", "", "txt"},
              {"bravo", "100", "jpg"}});
        grid->OnGetColFormat = [](int col, zentavo::TSortStyle& style, QString&, QString&) {
            if (col == 1)
                style = zentavo::ssNumeric;
        };
        view = std::make_unique<zentavo::ui::TktGridView>();
        view->SetGrid(grid.get());
        view->resize(600, 300);
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    }

    void fill(const QList<QStringList>& rows) {
        grid->SetRowCount(int(rows.size()) + 1);
        for (int row = 0; row < rows.size(); ++row)
            grid->SetRows(row + 1, rows[row]);
    }

    QHeaderView* header() const { return view->horizontalHeader(); }

    QPoint captionCentre(int col) const {
        return QPoint(header()->sectionViewportPosition(col) + header()->sectionSize(col) / 2,
                      header()->height() / 2);
    }

    void clickCaption(int col, Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseClick(header()->viewport(), Qt::LeftButton, modifiers, captionCentre(col));
    }

    // The centre of a data cell (grid row, so row 1 is the first data row) in the viewport.
    QPoint cellCentre(int col, int row) const {
        return view->visualRect(grid->index(row - 1, col)).center();
    }

    void clickCell(int col, int row, Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers, cellCentre(col, row));
    }

    QStringList column(int col) const {
        QStringList texts;
        for (int row = 1; row < grid->RowCount(); ++row)
            texts.append(grid->Cells(col, row));
        return texts;
    }

    // Declared before the view, so the view goes first.
    std::unique_ptr<zentavo::TktStringGrid> grid;
    std::unique_ptr<zentavo::ui::TktGridView> view;
};
