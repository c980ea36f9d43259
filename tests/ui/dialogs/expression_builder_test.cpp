// SPDX-License-Identifier: GPL-3.0-or-later
// The expression builder: the check before OK with its messages and selections, the items it
// inserts and where the caret goes, its files, and the highlighting of its editor.
#include "common/temp_dir.h"
#include "grid/print_qt.h"
#include "window/scripted_prompts.h"

#include "calc/expression_highlight.h"
#include "calc/function_library.h"
#include "calc/operators.h"
#include "ui/dialogs/expression_builder.h"
#include "ui/dialogs/expression_items.h"
#include "ui/dialogs/scintilla.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace zentavo::ui {
namespace {

// Each test gets a fresh dialog tied to scripted prompts, so error messages are recorded and file
// names are supplied instead of shown. prompts is declared before dialog because members are built
// in declaration order, and the dialog receives prompts when it is constructed.
struct Builder {
    ScriptedPrompts prompts;
    TExprFrm dialog{prompts};

    // Looks a child widget or action up by object name. A wrong name fails the current test
    // through EXPECT_NE but still hands nullptr back to the caller.
    template <typename T> T* find(const char* name) const {
        T* found = dialog.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QPushButton* ok() const { return find<QPushButton>("BtnOK"); }
    // The text with the caret at its end.
    void type(const QString& text) {
        dialog.SetText(text);
        // SelectRange takes a start and a length, so a length of 0 leaves an empty selection. For
        // "1 +" this puts the caret at offset 3.
        dialog.SelectRange(int(text.size()), 0);
    }
    // Selects an item of a list on its tab, as a click does.
    void pick(const char* list, const QString& item) {
        auto* widget = find<QListWidget>(list);
        // The tab is switched to the list first, so the item becomes current where a user would
        // see it.
        find<QTabWidget>("PageControl")->setCurrentWidget(widget);
        const QList<QListWidgetItem*> items = widget->findItems(item, Qt::MatchExactly);
        // An ASSERT inside a void helper returns from pick only; the calling test carries on after
        // the failure is recorded.
        ASSERT_EQ(items.size(), 1) << item.toStdString();
        widget->setCurrentItem(items.front());
    }
};

TEST(ExpressionBuilder, OkChecksTheTextAndSelectsWhatIsWrong) {
    struct Row {
        const char* text;
        const char* message;  // nullptr: accepted
        const char* selected; // the text selected after the message
    };
    const Row rows[] = {
        {"upper(<CURRENT_NAME>)", nullptr, nullptr},
        {"<MP3TAG_YEAR>", nullptr, nullptr},
        {"format_date_time(<Image_Date_Taken>, 'yyyy') + metadata('Xmp.dc.title', <GPS_LATITUDE>)",
         nullptr, nullptr},
        {"  concat('a', {note} 'b') // end", nullptr, nullptr},
        {"uper(<CURRENT_NAME>)", "CalcErr-00020: Unknown identifier 'uper'.", "uper"},
        {"1 +\r\n  2 + nothing", "CalcErr-00020: Unknown identifier 'nothing'.", "nothing"},
        {"(1 + 2", "CalcErr-00023: Parentheses not balanced.", ""},
        {"1 + 2)", "CalcErr-00023: Parentheses not balanced.", ")"},
        {"1 \\r + 2", "Escape characters are not allowed here.", "\\r"},
        {"'abc", "Invalid string constant on line 1", ""},
    };
    for (const Row& row : rows) {
        // A fresh Builder per row keeps errors from an earlier row out of prompts.errors.
        Builder b;
        b.dialog.SetText(QString::fromUtf8(row.text));
        // accept() runs the check. On a rejection the result stays non-Accepted and exactly one
        // message is recorded.
        b.dialog.accept();
        if (!row.message) {
            EXPECT_EQ(b.dialog.result(), QDialog::Accepted) << row.text;
            EXPECT_EQ(b.prompts.errors, QStringList()) << row.text;
            continue;
        }
        EXPECT_NE(b.dialog.result(), QDialog::Accepted) << row.text;
        EXPECT_EQ(b.prompts.errors, QStringList{row.message}) << row.text;
        // The selection points at the culprit. An unknown name is selected even on a later line
        // after "\r\n", a stray ")" is selected, and an unclosed "(" or string selects nothing.
        EXPECT_EQ(b.dialog.SelectedText(), row.selected) << row.text;
    }
}

TEST(ExpressionBuilder, TheTextComesBackWithoutItsTrailingBlanks) {
    Builder b;
    b.dialog.SetText(QStringLiteral("  a\n+ b \r\n\t\r\n"));
    // Trailing blanks and line ends are dropped, and the bare "\n" comes back as "\r\n". So "
    // a\n+ b \r\n\t\r\n" becomes "  a\r\n+ b".
    EXPECT_EQ(b.dialog.Text(), "  a\r\n+ b");
    b.dialog.TrimLeadingBlanks = true;
    EXPECT_EQ(b.dialog.Text(), "a\r\n+ b");

    // OK waits for something that is not blank; Save too.
    b.dialog.SetText(QStringLiteral(" \r\n "));
    // A text of only blanks and line ends counts as empty for both OK and Save.
    EXPECT_FALSE(b.ok()->isEnabled());
    EXPECT_FALSE(b.find<QAction>("ActSave")->isEnabled());
    b.dialog.SetText(QStringLiteral("1"));
    EXPECT_TRUE(b.ok()->isEnabled());
    EXPECT_TRUE(b.find<QAction>("ActSave")->isEnabled());
}

TEST(ExpressionBuilder, AddPutsTheItemAtTheCaretReadyForItsFirstArgument) {
    Builder b;
    b.type(QStringLiteral("1 +"));
    b.pick("LstFunctions", QStringLiteral("abs(x)"));
    b.dialog.AddSelectedItem();
    EXPECT_EQ(b.dialog.Editor()->text(), "1 + abs(x)");
    // "1 +" with the caret at 3 receives " abs(x)". The caret goes to 3 + 5 = 8, just after the
    // "(", so the next typing replaces the argument.
    EXPECT_EQ(b.dialog.CaretOffset(), 8); // before the x
    // One undo takes the whole insertion back.
    b.find<QAction>("ActUndo")->trigger();
    EXPECT_EQ(b.dialog.Editor()->text(), "1 +");
    b.find<QAction>("ActRedo")->trigger();
    EXPECT_EQ(b.dialog.Editor()->text(), "1 + abs(x)");

    // A predefined expression goes in whole; an item without "(" leaves the caret at its end.
    Builder p;
    p.pick("LstPredefined", QStringLiteral("File size in Kb"));
    p.dialog.AddSelectedItem();
    EXPECT_EQ(p.dialog.Editor()->text(), "round(file_size(<FILE_PATH>) / 1024)");
    // Offset 6 lies right after "round(", the item's first "(".
    EXPECT_EQ(p.dialog.CaretOffset(), 6);
    p.type(QStringLiteral("xy"));
    p.pick("LstOperators", QStringLiteral("AND"));
    p.dialog.AddSelectedItem();
    // type replaced the whole text with "xy". AND gets a blank in front, and having no "(" it
    // leaves the caret at 6, its end.
    EXPECT_EQ(p.dialog.Editor()->text(), "xy AND");
    EXPECT_EQ(p.dialog.CaretOffset(), 6);

    // The date of the predefined items follows the user's short date pattern (M/d/yy here).
    Builder d;
    d.pick("LstPredefined", QStringLiteral("File created date"));
    d.dialog.AddSelectedItem();
    // The locale pattern M/d/yy is rewritten with lower-case m for the calculator, as the table in
    // DatePatternsBecomeTheCalculatorsOwn shows.
    EXPECT_EQ(d.dialog.Editor()->text(), "format_date_time(file_created(<FILE_PATH>), 'm/d/yy')");
    EXPECT_EQ(d.dialog.Text(), d.dialog.Editor()->text());

    // An operator button inserts its operator as Add does; a selection is replaced.
    Builder o;
    o.dialog.SetText(QStringLiteral("ab c"));
    o.dialog.SelectRange(1, 1);
    // "b" is selected and replaced by " <>". The blank comes from the "a" before it, and the
    // existing " c" supplies the blank after.
    o.find<QToolButton>("BtnOperator_<>")->click();
    EXPECT_EQ(o.dialog.Editor()->text(), "a <> c");

    // Nothing is selected in the list: nothing happens.
    Builder n;
    // With no current item in any list, Add inserts nothing.
    n.dialog.AddSelectedItem();
    EXPECT_EQ(n.dialog.Editor()->text(), "");
}

TEST(ExpressionBuilder, TheBlankBeforeAnInsertedItem) {
    struct Row {
        const char* text;
        int caret;
        const char* item;
        const char* inserted;
        int caretOffset;
    };
    const Row rows[] = {
        {"1 +", 3, "abs(x)", " abs(x)", 5},
        {"1 + ", 4, "abs(x)", "abs(x)", 4}, // after a blank
        {"", 0, "abs(x)", "abs(x)", 4},     // an empty text
        {"a", 1, "date", "date", 4},        // the caret right after the first character
        {"ab", 2, "date", " date", 5},
        {"ab\r\n", 4, "date", "date", 4},   // beyond the text without its trailing blanks
        {"ab\r\ncd", 4, "date", "date", 4}, // at the start of a line
        {"ab", 2, " date", " date", 5},     // the item brings its own blank
        {"ab", -3, "date", "date", 4},
        {"iif(a, b)", 6, "upper(Str)", " upper(Str)", 7},
    };
    for (const Row& row : rows) {
        // The result's CaretOffset counts from the start of the inserted text. A blank is added
        // only after a non-blank character inside the trimmed text, so "a" at 1 and "ab\r\n" at 4
        // get none, while "ab" at 2 does. With "iif(a, b)" at 6 the inserted text is "
        // upper(Str)", with offset 1 + 6 = 7.
        const TExpressionInsertion insertion = expressionInsertion(
            QString::fromUtf8(row.text), row.caret, QString::fromUtf8(row.item));
        EXPECT_EQ(insertion.Text, row.inserted) << row.text << " | " << row.item;
        EXPECT_EQ(insertion.CaretOffset, row.caretOffset) << row.text << " | " << row.item;
    }
}

TEST(ExpressionBuilder, DatePatternsBecomeTheCalculatorsOwn) {
    struct Row {
        const char* locale;
        const char* expression;
    };
    const Row rows[] = {
        {"M/d/yy", "m/d/yy"},         {"dd.MM.yyyy", "dd.mm.yyyy"},
        {"yyyy-MM-dd", "yyyy-mm-dd"}, {"d 'de' MMMM", "d \"de\" mmmm"},
        {"dd''MM", "ddmm"},
    };
    // Month letters M become m, a quoted literal 'de' becomes "de" in double quotes, and an empty
    // pair '' vanishes, so "dd''MM" gives "ddmm".
    for (const Row& row : rows)
        EXPECT_EQ(expressionDatePattern(QString::fromUtf8(row.locale)), row.expression)
            << row.locale;
    EXPECT_EQ(predefinedExpressionText(QStringLiteral("File last modified date"),
                                       QStringLiteral("dd.mm.yyyy")),
              "format_date_time(file_last_modified(<FILE_PATH>), 'dd.mm.yyyy')");
    // An unknown predefined name gives an empty text rather than an error.
    EXPECT_EQ(predefinedExpressionText(QStringLiteral("no such item"), QString()), "");
}

TEST(ExpressionBuilder, LoadsAndSavesTextFiles) {
    TestDir dir;
    Builder b;
    const QString file = dir.file(QStringLiteral("expr.txt"));
    b.dialog.SetText(QStringLiteral("upper(<CURRENT_NAME>)\r\n+ 'ü'"));
    // Save takes its target from the scripted prompts instead of a file dialog.
    b.prompts.fileNames = {file};
    b.find<QAction>("ActSave")->trigger();
    // The text is written as UTF-8 with a byte order mark in front, and its "\r\n" line ends are
    // kept as they are.
    EXPECT_EQ(dir.read(QStringLiteral("expr.txt")),
              QByteArray("\xEF\xBB\xBFupper(<CURRENT_NAME>)\r\n+ '\xC3\xBC'"));

    Builder l;
    l.prompts.fileNames = {file};
    l.find<QAction>("ActOpen")->trigger();
    EXPECT_EQ(l.dialog.Editor()->text(), "upper(<CURRENT_NAME>)\r\n+ 'ü'");
    // A file in the system's code page, with bare line feeds.
    dir.write(QStringLiteral("ansi.txt"), QByteArray("'caf\xE9'\n+ 1"));
    l.prompts.fileNames = {dir.file(QStringLiteral("ansi.txt"))};
    l.find<QAction>("ActOpen")->trigger();
    // Bare line feeds come back as "\r\n", the same form the saved file uses.
    EXPECT_EQ(l.dialog.Editor()->text(), "'café'\r\n+ 1");

    const QString missing = dir.file(QStringLiteral("missing.txt"));
    l.prompts.fileNames = {missing};
    l.find<QAction>("ActOpen")->trigger();
    // A failed load reports one error with the quoted path after a "\r\n" break, and the editor
    // keeps the text it had.
    EXPECT_EQ(l.prompts.errors, QStringList{"Unable to load file\r\n'" + missing + "'."});
    EXPECT_EQ(l.dialog.Editor()->text(), "'café'\r\n+ 1");
}

TEST(ExpressionBuilder, UndoRedoAndClearFollowTheEditor) {
    Builder b;
    QAction* undo = b.find<QAction>("ActUndo");
    QAction* redo = b.find<QAction>("ActRedo");
    EXPECT_FALSE(redo->isEnabled());
    // Emptying Scintilla's undo buffer means the history below starts from nothing, whatever the
    // dialog did while it was being built.
    b.dialog.Editor()->SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
    b.type(QString());
    b.dialog.InsertItem(QStringLiteral("date"));
    b.dialog.InsertItem(QStringLiteral("+"));
    // The blank rule of expressionInsertion puts a blank before "+" because "date" ends in a
    // non-blank.
    EXPECT_EQ(b.dialog.Editor()->text(), "date +");
    EXPECT_TRUE(undo->isEnabled());
    b.find<QAction>("ActClear")->trigger();
    EXPECT_EQ(b.dialog.Editor()->text(), "");
    // Clear is itself an undo step. Undo brings back "date +", and redo clears the text again.
    undo->trigger();
    EXPECT_EQ(b.dialog.Editor()->text(), "date +");
    EXPECT_TRUE(redo->isEnabled());
    redo->trigger();
    EXPECT_EQ(b.dialog.Editor()->text(), "");
    // Redo turns off again once the history is back at its newest state.
    EXPECT_FALSE(redo->isEnabled());
}

TEST(ExpressionBuilder, EnterOrADoubleClickInAListAddsItsItem) {
    Builder b;
    b.dialog.show();
    // Mouse and key events from QTest reach the list only once the window is shown and active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&b.dialog));
    // Add stays disabled until an item of a list is current.
    EXPECT_FALSE(b.find<QPushButton>("BtnAdd")->isEnabled());
    auto* list = b.find<QListWidget>("LstFunctions");
    QListWidgetItem* abs = list->findItems(QStringLiteral("abs(x)"), Qt::MatchExactly).value(0);
    ASSERT_NE(abs, nullptr);
    list->scrollToItem(abs);
    const QRect rect = list->visualItemRect(abs);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    EXPECT_TRUE(b.find<QPushButton>("BtnAdd")->isEnabled());
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(b.dialog.Editor()->text(), "abs(x)");
    // Return adds the item without being taken as the dialog's default button, so the dialog stays
    // open.
    EXPECT_TRUE(b.dialog.isVisible());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    // After Return the caret sits at offset 4, after "abs(". The double click inserts " abs(x)"
    // there, with a blank because "(" is not blank, which gives "abs( abs(x)x)".
    EXPECT_EQ(b.dialog.Editor()->text(), "abs( abs(x)x)");
}

// The metadata variables and metadata() are listed, each with a line that says what it gives.
TEST(ExpressionBuilder, MetadataItemsSayWhatTheyGive) {
    Builder b;
    auto* description = b.find<QLabel>("LblItemDescription");
    for (const char* item :
         {"<IMAGE_DATE_TAKEN>", "<GPS_LONGITUDE>", "<MEDIA_DURATION>", "metadata(Key, Default)"}) {
        b.pick("LstFunctions", QString::fromLatin1(item));
        EXPECT_FALSE(description->text().isEmpty()) << item;
    }
    b.pick("LstFunctions", QStringLiteral("<FILENO>"));
    // Picking <FILENO> after items that have a description shows that the label is cleared, not
    // left holding the previous line.
    EXPECT_TRUE(description->text().isEmpty());
}

TEST(ExpressionItems, KeywordsAndFunctionItemsFollowTheCalculatorsTable) {
    // The highlighter knows exactly the operators and the functions the calculator evaluates.
    const QSet<QString> keywords = highlightKeywords(expressionKeywordText());
    const QStringList functions = builtinFunctionNames();
    const QStringList operators = operatorNames();
    ASSERT_FALSE(functions.isEmpty());
    // Equal sizes together with containment leave no room for extra keywords, provided the two
    // name lists hold no repeated or shared name.
    EXPECT_EQ(keywords.size(), functions.size() + operators.size());
    for (const QString& name : functions + operators)
        EXPECT_TRUE(keywords.contains(name)) << name.toStdString();
    // Every function the editor offers is one the calculator has.
    for (const QString& item : expressionFunctionItems()) {
        // Items that start with '<' are variables and are skipped. The others are cut at their
        // first "(" and trimmed, so "abs(x)" is checked as "abs".
        if (!item.startsWith(u'<'))
            EXPECT_NE(findBuiltinFunction(item.section(u'(', 0, 0).trimmed()), nullptr)
                << item.toStdString();
    }
}

TEST(ExpressionHighlight, MarksKeywordsCommentsNumbersAndStrings) {
    const QSet<QString> keywords = highlightKeywords(expressionKeywordText());
    EXPECT_TRUE(keywords.contains(QStringLiteral("<>")));
    EXPECT_TRUE(keywords.contains(QStringLiteral("iif")));
    // An empty string is never taken as a keyword.
    EXPECT_FALSE(keywords.contains(QString()));

    struct Row {
        const char* text;
        std::vector<THighlightRun> runs;
    };
    const Row rows[] = {
        {"UPPER(x)", {{0, 5, hsKeyword}, {5, 3, hsDefault}}},
        {"1.5e+3 <> 'it''s'",
         {{0, 6, hsNumber},
          {6, 1, hsDefault},
          {7, 2, hsKeyword},
          {9, 1, hsDefault},
          {10, 7, hsString}}},
        {"{a} (*b*) /*c*/ //d",
         {{0, 3, hsComment},
          {3, 1, hsDefault},
          {4, 5, hsComment},
          {9, 1, hsDefault},
          {10, 5, hsComment},
          {15, 1, hsDefault},
          {16, 3, hsComment}}},
        {"'open\r\nx", {{0, 5, hsString}, {5, 3, hsDefault}}},
        {"{open", {{0, 5, hsComment}}},
        {"$1F <=", {{0, 3, hsNumber}, {3, 1, hsDefault}, {4, 2, hsKeyword}}},
        {"<FILENO>", {{0, 1, hsKeyword}, {1, 6, hsDefault}, {7, 1, hsKeyword}}},
    };
    // Each run is start, length and style, and together the runs cover the text. "1.5e+3" is one
    // number of 6 characters, and 'it''s' keeps its doubled quote inside a 7-character string. An
    // unclosed string stops at the line break, while an unclosed brace comment runs to the end. In
    // "<FILENO>" only the two angle brackets are keywords.
    for (const Row& row : rows)
        EXPECT_EQ(highlightRuns(QString::fromUtf8(row.text), keywords), row.runs) << row.text;
}

} // namespace
} // namespace zentavo::ui
