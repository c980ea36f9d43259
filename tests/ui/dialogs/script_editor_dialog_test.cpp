// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/script_editor_dialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace zentavo::ui {
namespace {

// Finds the editor by the object name edtScript, or null if there is none.
QPlainTextEdit* editorOf(QWidget* dialog) {
    return dialog->findChild<QPlainTextEdit*>(QStringLiteral("edtScript"));
}

// Runs answer on the modal dialog as soon as it is open.
void whenOpen(std::function<void(TScriptEditorDialog&)> answer) {
    // A zero-delay single shot fires only once the event loop runs, which is inside the modal loop
    // that Edit starts, so the lambda finds the dialog as the active modal widget. answer is
    // captured by value because whenOpen returns before the timer fires.
    QTimer::singleShot(0, [answer] {
        auto* dialog = qobject_cast<TScriptEditorDialog*>(QApplication::activeModalWidget());
        // An ASSERT failing here only leaves the lambda; the test itself goes on.
        ASSERT_NE(dialog, nullptr);
        answer(*dialog);
    });
}

TEST(ScriptEditorDialog, EditsLinesInAMonospacedEditorWithNarrowTabs) {
    // The CR LF in the input reaches the editor as a bare line feed.
    TScriptEditorDialog dialog(nullptr, QStringLiteral("1 +\r\n\t2"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Expression builder"));
    QPlainTextEdit* editor = editorOf(&dialog);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->toPlainText(), QStringLiteral("1 +\n\t2"));
    // A tab stop is two space widths in the editor's own font.
    EXPECT_DOUBLE_EQ(editor->tabStopDistance(),
                     2 * QFontMetricsF(editor->font()).horizontalAdvance(u' '));
    EXPECT_TRUE(dialog.isSizeGripEnabled());
}

TEST(ScriptEditorDialog, TextEndsLinesWithCrLfAndDropsTrailingBlanksOnly) {
    // Leading spaces survive, while trailing spaces, tabs and empty lines go: "  indented  \n\n"
    // becomes "  indented", and "  \n " becomes empty.
    const struct {
        const char* Typed;
        const char* Result;
    } cases[] = {{"a\nb", "a\r\nb"},
                 {"  indented  \n\n", "  indented"},
                 {"x\t \n", "x"},
                 {"", ""},
                 {"  \n ", ""}};
    for (const auto& c : cases) {
        TScriptEditorDialog dialog;
        editorOf(&dialog)->setPlainText(QString::fromLatin1(c.Typed));
        EXPECT_EQ(dialog.Text(), QString::fromLatin1(c.Result)) << c.Typed;
    }
}

TEST(ScriptEditorDialog, EditReturnsTheTextOnOkAndKeepsItOnCancel) {
    // Edit should overwrite this start text only when OK is pressed.
    QString text = QStringLiteral("<FILE_PATH>");
    whenOpen([](TScriptEditorDialog& dialog) {
        editorOf(&dialog)->setPlainText(QStringLiteral("upper(<CURRENT_NAME>)\n+ 'x'  "));
        dialog.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    });
    // Edit returns true on OK and writes the converted text: the LF becomes CR LF and the two
    // trailing spaces are dropped.
    EXPECT_TRUE(TScriptEditorDialog::Edit(nullptr, text));
    EXPECT_EQ(text, QStringLiteral("upper(<CURRENT_NAME>)\r\n+ 'x'"));

    whenOpen([](TScriptEditorDialog& dialog) {
        // When reopened, the editor shows the stored text with CR LF turned back into LF.
        EXPECT_EQ(editorOf(&dialog)->toPlainText(), QStringLiteral("upper(<CURRENT_NAME>)\n+ 'x'"));
        editorOf(&dialog)->setPlainText(QStringLiteral("changed"));
        dialog.findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    });
    // Cancel returns false and leaves text unchanged, even though the editor's content was
    // replaced.
    EXPECT_FALSE(TScriptEditorDialog::Edit(nullptr, text));
    EXPECT_EQ(text, QStringLiteral("upper(<CURRENT_NAME>)\r\n+ 'x'"));
}

} // namespace
} // namespace zentavo::ui
