// SPDX-License-Identifier: GPL-3.0-or-later
// Tooltips: the owner's hints, notes, and the full text of a cut cell.
#include "grid_view_fixture.h"

#include "ui/grid/cell_painter.h"

#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>

using namespace zentavo;

namespace {

// The arguments of one OnGetCellHint call, kept so tests can check who was asked and how.
struct HintCall {
    int col;
    int row;
    bool isCellNote;
    TCellNoteStyle noteStyle;
};

} // namespace

// Columns 60 pixels wide cut any longer text. The handler logs each call and returns ownerText,
// which stays empty until a test sets it.
class GridViewHintTest : public GridViewTest {
protected:
    void SetUp() override {
        GridViewTest::SetUp();
        view->SetColumnWidths({60, 60, 60});
        view->OnGetCellHint = [this](int col, int row, bool isCellNote, TCellNoteStyle style,
                                     QString& text) {
            calls.append({col, row, isCellNote, style});
            text = ownerText;
        };
    }

    // The tooltip shown after resting the mouse at pos; empty when none is shown.
    QString tooltipAt(const QPoint& pos) {
        // A tooltip told to hide fades out later; the last one is put away at once instead.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            // Hidden by class name, so an earlier tooltip cannot be mistaken for the one this
            // event shows.
            if (widget->inherits("QTipLabel"))
                widget->hide();
        }
        // A tooltip help event is sent straight to the viewport, with the global position mapped
        // from the viewport.
        QHelpEvent event(QEvent::ToolTip, pos, view->viewport()->mapToGlobal(pos));
        QCoreApplication::sendEvent(view->viewport(), &event);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }

    QList<HintCall> calls;
    QString ownerText;
};

// The owner is asked at both positions, even where the text fits, giving two calls. With the
// owner's text empty, a cut cell falls back to its own full text.
TEST_F(GridViewHintTest, CutTextsShowInFullAndFittingTextsShowNothing) {
    const QString longName = QStringLiteral("a name much longer than sixty pixels.txt");
    grid->SetCells(0, 2, longName);
    EXPECT_EQ(tooltipAt(cellCentre(0, 2)), longName);
    EXPECT_EQ(tooltipAt(cellCentre(0, 1)), QString());
    ASSERT_EQ(calls.size(), 2);
    EXPECT_EQ(calls[0].col, 0);
    EXPECT_EQ(calls[0].row, 2);
    EXPECT_FALSE(calls[0].isCellNote);

    // The owner's text comes first.
    ownerText = QStringLiteral("from the owner");
    // A non-empty owner text replaces the cell's own text.
    EXPECT_EQ(tooltipAt(cellCentre(0, 2)), ownerText);

    // Off, or over a protected cell: nothing at all.
    grid->OnGetEditProtected = [](int, int row, bool& isProtected) { isProtected = row == 2; };
    // Over the protected row, neither the owner's text nor the cut text is shown.
    EXPECT_EQ(tooltipAt(cellCentre(0, 2)), QString());
    grid->OnGetEditProtected = nullptr;
    view->CellHints = false;
    EXPECT_EQ(tooltipAt(cellCentre(0, 2)), QString());
}

// Only column 1, row 1 carries a warning note. A point near the top-right corner falls in the note
// square and is asked with isCellNote and the warning style. The bottom-left corner is asked as a
// plain cell with cnsNone.
TEST_F(GridViewHintTest, TheNoteSquareAsksForTheNoteAndTheRestOfTheCellDoesNot) {
    view->OnGetCellParams = [](int col, int row, ui::TCellParams& params) {
        if (col == 1 && row == 1)
            params.NoteStyle = cnsWarning;
    };
    ownerText = QStringLiteral("Size could not be read");
    const QRect cell = view->visualRect(grid->index(0, 1));
    EXPECT_EQ(tooltipAt(QPoint(cell.right() - 2, cell.top() + 2)), ownerText);
    EXPECT_EQ(tooltipAt(QPoint(cell.left() + 2, cell.bottom() - 2)), ownerText);
    ASSERT_EQ(calls.size(), 2);
    EXPECT_TRUE(calls[0].isCellNote);
    EXPECT_EQ(calls[0].noteStyle, cnsWarning);
    EXPECT_FALSE(calls[1].isCellNote);
    EXPECT_EQ(calls[1].noteStyle, cnsNone);
}

// With two columns, a tooltip over the name column shows "name : value", with trailing spaces
// trimmed, when either text is cut. Row 1, where both fit, shows nothing.
TEST_F(GridViewHintTest, TwoColumnGridsShowNameAndValueWhenEitherIsCut) {
    grid->SetColCount(2);
    fill({{"Short", "fits"},
          {"Short", "a value much longer than sixty pixels   "},
          {"a name much longer than sixty pixels", "v"}});
    view->SetColumnWidths({60, 60});
    EXPECT_EQ(tooltipAt(cellCentre(0, 1)), QString());
    EXPECT_EQ(tooltipAt(cellCentre(0, 2)), "Short : a value much longer than sixty pixels");
    EXPECT_EQ(tooltipAt(cellCentre(0, 3)), "a name much longer than sixty pixels : v");
    EXPECT_EQ(tooltipAt(cellCentre(1, 2)), QString()) << "only over the name column";
}
