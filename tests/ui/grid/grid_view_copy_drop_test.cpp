// SPDX-License-Identifier: GPL-3.0-or-later
// Ctrl+C of the selected rows and files dropped from a file manager.
#include "grid_view_fixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QSignalSpy>
#include <QUrl>

using namespace zentavo;

// Grid rows are 1 delta, 2 alpha, 3 charlie, 4 bravo. Copy takes every row from the first selected
// to the last, tab-separated. A single row has no line end, while several rows each end with CR
// LF. Ctrl-clicking rows 2 and 4 therefore still copies the unselected charlie.
TEST_F(GridViewTest, CtrlCCopiesFromTheFirstToTheLastSelectedRow) {
    struct Case {
        const char* name;
        QList<std::pair<int, Qt::KeyboardModifiers>> clicks; // grid rows clicked in column 1
        QString text;
    };
    const QList<Case> cases = {
        {"one row, no line end", {{2, {}}}, "alpha\t9\tjpg"},
        {"a range of three rows",
         {{1, {}}, {3, Qt::ShiftModifier}},
         "delta\t10\ttxt\r\nalpha\t9\tjpg\r\ncharlie\t\ttxt\r\n"},
        {"rows 2 and 4 apart: everything between",
         {{2, {}}, {4, Qt::ControlModifier}},
         "alpha\t9\tjpg\r\ncharlie\t\ttxt\r\nbravo\t100\tjpg\r\n"},
    };
    for (const Case& c : cases) {
        // Clearing first makes sure the text checked comes from this copy.
        QGuiApplication::clipboard()->clear();
        for (const auto& [row, modifiers] : c.clicks)
            clickCell(1, row, modifiers);
        QTest::keySequence(view.get(), QKeySequence::Copy);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), c.text) << c.name;
    }
}

TEST_F(GridViewTest, CopyShowsProtectedCellsEmpty) {
    // Protecting column 1 blanks the Size cell, so delta's "10" drops out and leaves two tabs next
    // to each other.
    grid->OnGetEditProtected = [](int col, int, bool& isProtected) { isProtected = col == 1; };
    clickCell(0, 1);
    view->CopyToClipboard();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "delta\t\ttxt");
}

namespace {

// Records whether the enter and drop events were accepted, and the action the view set on the
// drop.
struct DropResult {
    bool enterAccepted = false;
    bool dropAccepted = false;
    Qt::DropAction action = Qt::IgnoreAction;
};

// Sends drag-enter and then drop straight to the target with no real drag. It offers copy and move
// and proposes move, so the test can see whether the view changes the proposed action.
DropResult dragAndDrop(QWidget* target, const QMimeData& data, const QPoint& pos) {
    DropResult result;
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(pos, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    result.enterAccepted = enter.isAccepted();
    QDropEvent drop(QPointF(pos), actions, &data, Qt::LeftButton, Qt::NoModifier);
    drop.setDropAction(Qt::MoveAction);
    QCoreApplication::sendEvent(target, &drop);
    result.dropAccepted = drop.isAccepted();
    result.action = drop.dropAction();
    return result;
}

} // namespace

// The view takes file drops only while AcceptFiles is on.
TEST_F(GridViewTest, DroppedFileUrlsArriveInOrderAndOtherUrlsAreLeftOut) {
    view->AcceptFiles = true;
    QSignalSpy dropped(view.get(), &ui::TktGridView::FilesDropped);
    QMimeData data;
    // The middle address is not a local file, so it must be left out of the signal.
    data.setUrls({QUrl::fromLocalFile("/home/u/b file.txt"), QUrl("https://example.com/x.txt"),
                  QUrl::fromLocalFile("/home/u/a.jpg")});
    const QPoint pos(40, 30);
    const DropResult result = dragAndDrop(view->viewport(), data, pos);
    EXPECT_TRUE(result.enterAccepted);
    EXPECT_TRUE(result.dropAccepted);
    // A file manager told "moved" could delete its files; the view only ever copies.
    EXPECT_EQ(result.action, Qt::CopyAction);
    // The signal may arrive after the drop event returns, so the test waits up to 1000 ms for it.
    ASSERT_TRUE(dropped.wait(1000));
    ASSERT_EQ(dropped.size(), 1);
    // The first argument is the drop position; the second holds the local paths in their dropped
    // order.
    EXPECT_EQ(dropped[0][0].toPoint(), pos);
    EXPECT_EQ(dropped[0][1].toStringList(), QStringList({"/home/u/b file.txt", "/home/u/a.jpg"}));
}

// A web-only address, plain text that looks like a path, and files while AcceptFiles is off are
// all refused at enter and at drop.
TEST_F(GridViewTest, DragsWithoutFilesOrWithoutAcceptFilesAreRefused) {
    QMimeData webOnly;
    webOnly.setUrls({QUrl("https://example.com/x.txt")});
    QMimeData plainText;
    plainText.setText("/home/u/a.txt");
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile("/home/u/a.txt")});
    struct Case {
        const char* name;
        bool acceptFiles;
        const QMimeData* data;
    };
    const QList<Case> cases = {{"web address", true, &webOnly},
                               {"plain text", true, &plainText},
                               {"files, AcceptFiles off", false, &files}};
    QSignalSpy dropped(view.get(), &ui::TktGridView::FilesDropped);
    for (const Case& c : cases) {
        view->AcceptFiles = c.acceptFiles;
        const DropResult result = dragAndDrop(view->viewport(), *c.data, QPoint(10, 10));
        EXPECT_FALSE(result.enterAccepted) << c.name;
        EXPECT_FALSE(result.dropAccepted) << c.name;
    }
    // Lets any emission that is still queued arrive before checking that there was none.
    QCoreApplication::processEvents();
    EXPECT_EQ(dropped.size(), 0);
}
