// SPDX-License-Identifier: GPL-3.0-or-later
// The action editor as a user meets it: one panel per kind, the action text it reads and writes,
// when OK may be pressed, the characters a name part must not contain, and the live preview
// window beside it.
#include "common/temp_dir.h"
#include "grid/print_qt.h"
#include "window/scripted_prompts.h"

#include "engine/one_line_form.h"
#include "project/zentavo_project.h"
#include "ui/dialogs/action_dialog.h"
#include "ui/dialogs/preview_window.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace zentavo::ui {
namespace {

// Builds a fresh action editor over a project kept in a temporary directory; errors the dialog
// reports collect in prompts.errors, where the tests read them. The dialog is declared last
// because it takes the project and the prompts, so they exist before it is built.
struct Editor {
    TestDir dir;
    TZentavoProject project;
    ScriptedPrompts prompts;
    TActionFrm dialog{project, prompts};

    // A missing child fails the test with its name but still returns null, so the caller's use of
    // it follows the failure.
    template <typename T = QLineEdit> T* find(const char* name) const {
        T* found = dialog.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QPushButton* ok() const { return find<QPushButton>("BtnOK"); }
    QCheckBox* previewBox() const { return find<QCheckBox>("ChkPreview"); }
    // Files that exist, added to the project.
    QStringList addFiles(const QStringList& names) {
        QStringList files;
        for (const QString& name : names)
            files.append(dir.write(name, "x"));
        project.AddFiles(files);
        return files;
    }
};

// The panels of the older kinds; the regular-expression panel is not among them and is checked on
// its own in the last test.
const char* const kPanels[] = {"PnlExt", "PnlSchema", "PnlReplace", "PnlCutChars", "PnlExpr"};

TEST(ActionDialog, ShowsThePanelOfTheKindAlone) {
    struct Row {
        TActionKind kind;
        const char* panel;
        const char* label; // the label of PnlExt
    };
    // Prefix, suffix and extension share PnlExt and differ only in its label; both cut kinds share
    // PnlCutChars.
    const Row rows[] = {
        {akChangeExtension, "PnlExt", "Extension:"}, {akUseNumericSchema, "PnlSchema", nullptr},
        {akReplaceSubstring, "PnlReplace", nullptr}, {akAddPrefix, "PnlExt", "Prefix:"},
        {akAddSuffix, "PnlExt", "Suffix:"},          {akCutPrefix, "PnlCutChars", nullptr},
        {akCutSuffix, "PnlCutChars", nullptr},       {akExpression, "PnlExpr", nullptr},
    };
    Editor e;
    // One editor serves every row, so each SetAction must also hide the panel the previous kind
    // showed.
    for (const Row& row : rows) {
        e.dialog.SetAction(row.kind);
        for (const char* panel : kPanels)
            EXPECT_EQ(!e.find<QWidget>(panel)->isHidden(), qstrcmp(panel, row.panel) == 0)
                << row.kind << " " << panel;
        if (row.label) {
            EXPECT_EQ(e.find<QWidget>("PnlExt")->findChild<QLabel*>()->text(), row.label);
        }
    }
    // Only the extension is limited in length.
    e.dialog.SetAction(akChangeExtension);
    EXPECT_EQ(e.find("EdtExt")->maxLength(), 20);
    e.dialog.SetAction(akAddPrefix);
    EXPECT_GT(e.find("EdtExt")->maxLength(), 20);
}

TEST(ActionDialog, ReadsAndWritesTheActionTextOfEveryKind) {
    struct Row {
        TActionKind kind;
        const char* line;
        const char* encoded; // nullptr: the line itself
    };
    // Rows with an encoded line show how the dialog normalises: the REPLACE choice drops the
    // separator, and the cut count " 12 " is written back as 12.
    const Row rows[] = {
        {akChangeExtension, "CHANGE_EXTENSION:jpg;", nullptr},
        {akUseNumericSchema, "USE_NUMERIC_SCHEMA:001;APPLYING:PREFIX;SEPARATOR:_;", nullptr},
        {akUseNumericSchema, "USE_NUMERIC_SCHEMA:##24;APPLYING:SUFFIX;SEPARATOR:-+;", nullptr},
        // The separator group is off while the schema replaces the name: no separator.
        {akUseNumericSchema, "USE_NUMERIC_SCHEMA:7;APPLYING:REPLACE;SEPARATOR:_;",
         "USE_NUMERIC_SCHEMA:7;APPLYING:REPLACE;SEPARATOR:;"},
        {akReplaceSubstring, "REPLACE_SUBSTRING:a b;REPLACE_WITH:c;CASE_SENSITIVE;", nullptr},
        {akReplaceSubstring, "REPLACE_SUBSTRING: x;REPLACE_WITH:;", nullptr},
        {akAddPrefix, "ADD_PREFIX:pre_;", nullptr},
        {akAddSuffix, "ADD_SUFFIX:_suf;", nullptr},
        {akCutPrefix, "CUT_PREFIX:3;", nullptr},
        {akCutSuffix, "CUT_SUFFIX: 12 ;", "CUT_SUFFIX:12;"},
        {akExpression, "EXPRESSION:upper(<CURRENT_NAME>);", nullptr},
    };
    for (const Row& row : rows) {
        // A new editor per row, so no field keeps text from an earlier kind.
        Editor e;
        e.dialog.SetAction(row.kind);
        e.dialog.DecodeAction(QString::fromUtf8(row.line));
        EXPECT_EQ(e.dialog.EncodeAction(), row.encoded ? row.encoded : row.line) << row.line;
        // Every decoded line is complete, so OK must be enabled after it.
        EXPECT_TRUE(e.ok()->isEnabled()) << row.line;
    }
    Editor e;
    e.dialog.SetAction(akUseNumericSchema);
    // "=" is not one of the separators with a radio button of its own, so it lands in "Other" with
    // its text.
    e.dialog.DecodeAction(QStringLiteral("USE_NUMERIC_SCHEMA:01;APPLYING:SUFFIX;SEPARATOR:=;"));
    EXPECT_TRUE(e.find<QRadioButton>("RBtnSuffix")->isChecked());
    EXPECT_TRUE(e.find<QRadioButton>("RBtnOther")->isChecked());
    EXPECT_EQ(e.find("EdtOther")->text(), "=");
    // A new action starts from the defaults.
    Editor fresh;
    fresh.dialog.SetAction(akUseNumericSchema);
    // Without a decoded line the schema is 0001, applied as REPLACE, with no separator.
    EXPECT_EQ(fresh.dialog.EncodeAction(), "USE_NUMERIC_SCHEMA:0001;APPLYING:REPLACE;SEPARATOR:;");
}

TEST(ActionDialog, OkWaitsForTheRequiredInput) {
    struct Row {
        TActionKind kind;
        const char* edit;
        const char* text;
        bool enabled;
    };
    // Blanks alone do not count as an extension, expression or schema, but they do count as text
    // to replace.
    const Row rows[] = {
        {akChangeExtension, "EdtExt", "", false},
        {akChangeExtension, "EdtExt", "  ", false},
        {akAddSuffix, "EdtExt", "a", true},
        {akReplaceSubstring, "EdtReplace1", "", false},
        // Blanks are something to replace.
        {akReplaceSubstring, "EdtReplace1", " ", true},
        {akCutPrefix, "EdtCutChars", "", false},
        {akCutPrefix, "EdtCutChars", "3", true},
        {akExpression, "EdtExpr", " ", false},
        {akExpression, "EdtExpr", "1", true},
        {akUseNumericSchema, "EdtSchema", " ", false},
        {akUseNumericSchema, "EdtSchema", "01", true},
    };
    for (const Row& row : rows) {
        Editor e;
        e.dialog.SetAction(row.kind);
        e.find(row.edit)->setText(QString::fromUtf8(row.text));
        EXPECT_EQ(e.ok()->isEnabled(), row.enabled) << row.edit << " '" << row.text << "'";
    }

    // "Other:" with an empty separator keeps OK disabled until one is typed.
    Editor e;
    e.dialog.SetAction(akUseNumericSchema);
    // A separator with a radio button of its own needs no typing, so PREFIX enables OK at once.
    e.find<QRadioButton>("RBtnPrefix")->click();
    EXPECT_TRUE(e.ok()->isEnabled());
    e.find<QRadioButton>("RBtnOther")->click();
    EXPECT_FALSE(e.ok()->isEnabled());
    e.find("EdtOther")->setText(QStringLiteral("-"));
    EXPECT_TRUE(e.ok()->isEnabled());
}

TEST(ActionDialog, TheSeparatorGroupFollowsTheApplyingChoice) {
    Editor e;
    e.dialog.SetAction(akUseNumericSchema);
    // Shown and made active, because hasFocus below holds only in the active window.
    e.dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&e.dialog));
    auto* group = e.find<QGroupBox>("GrpSeparator");
    QLineEdit* other = e.find("EdtOther");
    // The default applying choice is REPLACE, so the whole separator group starts disabled.
    EXPECT_FALSE(group->isEnabled());
    EXPECT_FALSE(other->isEnabled());

    e.find<QRadioButton>("RBtnPrefix")->click();
    EXPECT_TRUE(group->isEnabled());
    EXPECT_FALSE(other->isEnabled());
    e.find<QRadioButton>("RBtnOther")->click();
    EXPECT_TRUE(other->isEnabled());
    // Choosing "Other" moves the focus to its edit so the separator can be typed at once.
    EXPECT_TRUE(other->hasFocus());
    other->setText(QStringLiteral("~"));
    EXPECT_EQ(e.dialog.EncodeAction(), "USE_NUMERIC_SCHEMA:0001;APPLYING:PREFIX;SEPARATOR:~;");

    e.find<QRadioButton>("RBtnReplace")->click();
    EXPECT_FALSE(group->isEnabled());
    EXPECT_FALSE(other->isEnabled());
}

TEST(ActionDialog, ANamePartWithAForbiddenCharacterKeepsTheDialogOpen) {
    // The same message is shown whichever forbidden character is found.
    const QString message = QStringLiteral(
        "File names must not contain the following characters: \r\n/ | < > \" : * ?");
    // A colon is refused in the replacement, but is fine in the text to replace.
    {
        Editor e;
        e.dialog.SetAction(akReplaceSubstring);
        e.find("EdtReplace1")->setText(QStringLiteral("a:b"));
        e.find("EdtReplace2")->setText(QStringLiteral("c:d"));
        e.dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&e.dialog));
        // Pressed with the mouse, so the refusal goes through the button's own path; the error
        // keeps the dialog open and puts the focus in the offending edit.
        QTest::mouseClick(e.ok(), Qt::LeftButton);
        EXPECT_EQ(e.prompts.errors, QStringList{message});
        EXPECT_TRUE(e.dialog.isVisible());
        EXPECT_TRUE(e.find("EdtReplace2")->hasFocus());

        e.find("EdtReplace2")->setText(QStringLiteral("cd"));
        QTest::mouseClick(e.ok(), Qt::LeftButton);
        EXPECT_EQ(e.dialog.result(), QDialog::Accepted);
        // The second press is accepted without adding another error.
        EXPECT_EQ(e.prompts.errors.size(), 1);
    }
    // accept() is called directly, so the check is made in accept itself and not only by the OK
    // button.
    for (QChar c : forbiddenNameCharacters()) {
        Editor e;
        e.dialog.SetAction(akAddPrefix);
        e.find("EdtExt")->setText(QStringLiteral("a") + c);
        e.dialog.accept();
        EXPECT_EQ(e.prompts.errors, QStringList{message}) << QString(c).toStdString();
        EXPECT_NE(e.dialog.result(), QDialog::Accepted);
    }
    // The other separator is checked only while it is in use.
    Editor e;
    e.dialog.SetAction(akUseNumericSchema);
    // "?" is refused while PREFIX uses it; once REPLACE is chosen the same separator text is no
    // longer checked and accept succeeds.
    e.dialog.DecodeAction(QStringLiteral("USE_NUMERIC_SCHEMA:01;APPLYING:PREFIX;SEPARATOR:?;"));
    e.dialog.accept();
    EXPECT_EQ(e.prompts.errors, QStringList{message});
    e.find<QRadioButton>("RBtnReplace")->click();
    e.dialog.accept();
    EXPECT_EQ(e.dialog.result(), QDialog::Accepted);
}

TEST(ActionDialog, TheCutCountTakesFiveDigitsOnly) {
    Editor e;
    e.dialog.SetAction(akCutSuffix);
    QLineEdit* count = e.find("EdtCutChars");
    // Typed key by key: letters, blanks and the minus are refused, and after five digits the rest
    // are too, so "1a2 3-x45678" keeps 1, 2, 3, 4, 5 and drops 6, 7, 8.
    QTest::keyClicks(count, QStringLiteral("1a2 3-x45678"));
    EXPECT_EQ(count->text(), "12345");
    QTest::keyClick(count, Qt::Key_Backspace);
    EXPECT_EQ(count->text(), "1234");

    struct Row {
        QChar c;
        bool accepted;
    };
    // Digits and the 0x08 code pass, while DEL (0x7F) and é (0xE9) do not; the character 0x416,
    // above the Latin-1 range, is let through.
    const Row rows[] = {{u'7', true},         {u'a', false},        {u' ', false},
                        {QChar(0x7F), false}, {QChar(0xE9), false}, {QChar(0x416), true},
                        {QChar(0x08), true}};
    for (const Row& row : rows)
        EXPECT_EQ(cutCountAcceptsCharacter(row.c), row.accepted) << int(row.c.unicode());
}

TEST(ActionDialog, TheExpressionButtonEditsTheLinesOfTheOneLineForm) {
    Editor e;
    e.dialog.SetAction(akExpression);
    // The expression field holds the one-line form of these lines.
    const QString lines = QStringLiteral("upper(<CURRENT_NAME>)\r\n\t+ 'x'");
    e.find("EdtExpr")->setText(ToOneLine(lines));
    QString seen;
    // EditExpression stands in for the expression builder: it gets the text as lines and returns
    // true to keep what it wrote into it.
    e.dialog.EditExpression = [&seen](QWidget*, QString& text) {
        seen = text;
        text = QStringLiteral("lower(<CURRENT_NAME>)\r\n+ '-'");
        return true;
    };
    e.find<QToolButton>("BtnExpression")->click();
    // The button turns the field's one-line form back into the original lines before handing them
    // over.
    EXPECT_EQ(seen, lines);
    EXPECT_EQ(e.find("EdtExpr")->text(), ToOneLine(u"lower(<CURRENT_NAME>)\r\n+ '-'"));
    // The line break is kept in the field as the literal backslash sequence.
    EXPECT_NE(e.find("EdtExpr")->text().indexOf(QStringLiteral("\\r\\n")), -1);

    // Cancel in the builder leaves the expression as it was.
    e.dialog.EditExpression = [](QWidget*, QString& text) {
        text = QStringLiteral("changed");
        return false;
    };
    const QString before = e.find("EdtExpr")->text();
    e.find<QToolButton>("BtnExpression")->click();
    EXPECT_EQ(e.find("EdtExpr")->text(), before);
}

// The live preview window.

TEST(ActionPreviewWindow, NeedsFilesInTheProject) {
    Editor e;
    e.dialog.SetAction(akAddPrefix);
    e.find("EdtExt")->setText(QStringLiteral("p_"));
    // With no files the box is refused: an error, the box unticked, and no window created.
    e.previewBox()->click();
    EXPECT_EQ(e.prompts.errors,
              QStringList{"Cannot generate the preview without files. Please add files to the "
                          "project."});
    EXPECT_FALSE(e.previewBox()->isChecked());
    EXPECT_EQ(e.dialog.ActionPreviewFrm, nullptr);
}

TEST(ActionPreviewWindow, PreviewsTheActionsBeforeTheEditedOneAndFollowsEveryChange) {
    Editor e;
    const QStringList files = e.addFiles({"one.txt", "two.txt", "three.txt"});
    // ActionIndex 2 puts the edited action after the first two of the five, so "one.txt" becomes
    // "1one.txt", then "21one.txt", then "21one_e.txt"; actions 3 to 5 are not applied.
    e.project.AddActions(
        {"ADD_PREFIX:1;", "ADD_PREFIX:2;", "ADD_PREFIX:3;", "ADD_PREFIX:4;", "ADD_PREFIX:5;"});
    e.dialog.SetAction(akAddSuffix);
    e.dialog.ActionIndex = 2;
    e.dialog.DecodeAction(QStringLiteral("ADD_SUFFIX:_e;"));
    e.previewBox()->click();
    TFrmPreview* preview = e.dialog.ActionPreviewFrm;
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->isVisible());
    EXPECT_EQ(preview->PreviewType, 2);
    EXPECT_EQ(preview->SourceText(), files[0]);
    EXPECT_EQ(preview->TargetText(), "21one_e.txt");

    // Each keystroke recomputes the target at once.
    QTest::keyClicks(e.find("EdtExt"), QStringLiteral("x"));
    EXPECT_EQ(preview->TargetText(), "21one_ex.txt");

    auto button = [preview](const char* name) {
        return preview->findChild<QToolButton*>(QString::fromLatin1(name));
    };
    auto enabled = [&button] {
        return QList<bool>{button("FirstBtn")->isEnabled(), button("PrevBtn")->isEnabled(),
                           button("NextBtn")->isEnabled(), button("LastBtn")->isEnabled()};
    };
    // First, previous, next and last: on the first of three files only the forward buttons work.
    EXPECT_EQ(enabled(), (QList<bool>{false, false, true, true}));
    button("NextBtn")->click();
    EXPECT_EQ(preview->SourceText(), files[1]);
    EXPECT_EQ(preview->TargetText(), "21two_ex.txt");
    EXPECT_EQ(enabled(), (QList<bool>{true, true, true, true}));
    button("LastBtn")->click();
    // The index counts from zero, so 2 is the third file.
    EXPECT_EQ(preview->CurrentFileIndex, 2);
    EXPECT_EQ(enabled(), (QList<bool>{true, true, false, false}));
    // A change keeps the file shown.
    QTest::keyClicks(e.find("EdtExt"), QStringLiteral("y"));
    // The change recomputes the third file's target rather than going back to the first.
    EXPECT_EQ(preview->TargetText(), "21three_exy.txt");
    button("PrevBtn")->click();
    EXPECT_EQ(preview->SourceText(), files[1]);
    button("FirstBtn")->click();
    EXPECT_EQ(preview->SourceText(), files[0]);
}

TEST(ActionPreviewWindow, ShowsErrorsAndPreviewsExtensionActions) {
    Editor e;
    e.addFiles({"song.mp3"});
    e.project.AddExtActions({"TO_UPPER"});
    // A new extension action comes after every action of its list.
    e.dialog.SetAction(akChangeExtension);
    e.dialog.ExtensionActions = true;
    // ExtensionActions with ActionIndex 1 puts the new action after TO_UPPER, the one extension
    // action, so its result "ogg" is what the target shows.
    e.dialog.ActionIndex = 1;
    e.find("EdtExt")->setText(QStringLiteral("ogg"));
    e.previewBox()->click();
    TFrmPreview* preview = e.dialog.ActionPreviewFrm;
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->TargetText(), "song.ogg");
    // With one file there is nowhere to go.
    for (QToolButton* button : preview->findChildren<QToolButton*>())
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();

    Editor x;
    x.addFiles({"a.txt"});
    x.dialog.SetAction(akExpression);
    // An expression that cannot be processed still opens the window; its error text takes the
    // target's place.
    x.find("EdtExpr")->setText(QStringLiteral("uper(<CURRENT_NAME>)"));
    x.previewBox()->click();
    ASSERT_NE(x.dialog.ActionPreviewFrm, nullptr);
    EXPECT_TRUE(x.dialog.ActionPreviewFrm->TargetText().startsWith(
        QStringLiteral("ERROR: Unable to process expression:")))
        << x.dialog.ActionPreviewFrm->TargetText().toStdString();
}

TEST(ActionPreviewWindow, AFileGoneFromDiskLeavesTheLabelsAndSetsTheCaption) {
    Editor e;
    const QStringList files = e.addFiles({"a.txt", "b.txt"});
    e.dialog.SetAction(akAddPrefix);
    e.find("EdtExt")->setText(QStringLiteral("x"));
    e.previewBox()->click();
    TFrmPreview* preview = e.dialog.ActionPreviewFrm;
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->windowTitle(), "");
    ASSERT_TRUE(QFile::remove(files[0]));
    // With the first file gone, the refresh sets the caption and leaves the labels as they were:
    // the target stays "xa.txt" from prefix "x", not "xya.txt".
    QTest::keyClicks(e.find("EdtExt"), QStringLiteral("y"));
    EXPECT_EQ(preview->windowTitle(), "Preview");
    EXPECT_EQ(preview->SourceText(), files[0]);
    EXPECT_EQ(preview->TargetText(), "xa.txt");
}

TEST(ActionPreviewWindow, ClosingEitherSideEndsThePreview) {
    Editor e;
    e.addFiles({"a.txt"});
    e.dialog.SetAction(akAddPrefix);
    e.find("EdtExt")->setText(QStringLiteral("x"));

    // Closing the window frees it and unticks the box.
    e.previewBox()->click();
    ASSERT_NE(e.dialog.ActionPreviewFrm, nullptr);
    e.dialog.ActionPreviewFrm->close();
    // close() only schedules the deletion; sending the deferred-delete events carries it out,
    // after which the dialog's pointer is cleared.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(e.dialog.ActionPreviewFrm, nullptr);
    EXPECT_FALSE(e.previewBox()->isChecked());

    // Unticking the box closes the window.
    e.previewBox()->click();
    // The guarded pointer turns null when the window is destroyed, proving it was freed and not
    // only hidden.
    QPointer<TFrmPreview> preview = e.dialog.ActionPreviewFrm;
    ASSERT_NE(preview, nullptr);
    e.previewBox()->click();
    // Unticking frees the window with no deferred events to send.
    EXPECT_EQ(preview, nullptr);

    // Closing the editor frees it.
    e.previewBox()->click();
    preview = e.dialog.ActionPreviewFrm;
    ASSERT_NE(preview, nullptr);
    // Rejecting the editor frees the preview window too.
    e.dialog.reject();
    EXPECT_EQ(preview, nullptr);
}

} // namespace
} // namespace zentavo::ui

namespace zentavo::ui {
namespace {

// The regular-expression panel: its fields read and write the rule's line, an invalid pattern
// or replacement is shown with its message and position and keeps OK disabled, the replacement
// is checked for characters a name cannot hold, and the preview window follows every keystroke.
TEST(ActionDialog, TheRegularExpressionPanel) {
    Editor e;
    e.addFiles({"2015_03_23_beach.txt"});
    // The regular-expression kind hides all five older panels and shows its own; with an empty
    // pattern OK stays disabled.
    e.dialog.SetAction(akRegexReplace);
    for (const char* panel : kPanels)
        EXPECT_TRUE(e.find<QWidget>(panel)->isHidden()) << panel;
    EXPECT_FALSE(e.find<QWidget>("PnlRegex")->isHidden());
    EXPECT_FALSE(e.ok()->isEnabled());

    // %3B stands for a semicolon inside the pattern, since a plain one would end the field; it is
    // decoded into the edit and encoded again on output, so the round trip matches.
    const QString line =
        QStringLiteral("REGEX_REPLACE:(\\d+)_(\\d+)%3B;REPLACE_WITH:$2-$1;FIRST_MATCH;");
    e.dialog.DecodeAction(line);
    EXPECT_EQ(e.find("EdtRegexPattern")->text(), "(\\d+)_(\\d+);");
    EXPECT_EQ(e.find("EdtRegexReplacement")->text(), "$2-$1");
    EXPECT_TRUE(e.find<QCheckBox>("ChkRegexFirst")->isChecked());
    EXPECT_FALSE(e.find<QCheckBox>("ChkRegexCase")->isChecked());
    EXPECT_EQ(e.dialog.EncodeAction(), line);
    EXPECT_TRUE(e.ok()->isEnabled());

    auto* pattern = e.find("EdtRegexPattern");
    auto* error = e.find<QLabel>("LblRegexError");
    // The last group is left open; position 22 is one past the pattern's 21 characters.
    pattern->setText(QStringLiteral("^(\\d{4})_(\\d\\d)_(\\d\\d"));
    EXPECT_FALSE(e.ok()->isEnabled());
    EXPECT_FALSE(error->isHidden());
    EXPECT_EQ(error->text(),
              "Invalid regular expression: missing closing parenthesis at position 22");
    // accept() is refused while the pattern is invalid.
    e.dialog.accept();
    EXPECT_NE(e.dialog.result(), QDialog::Accepted);

    // ")_" closes the third group and adds the underscore, making the pattern valid.
    QTest::keyClicks(pattern, QStringLiteral(")_"));
    EXPECT_TRUE(error->isHidden());
    EXPECT_TRUE(e.ok()->isEnabled());
    e.find("EdtRegexReplacement")->setText(QStringLiteral("$4"));
    // The pattern has 3 groups, so $4 is refused with the group count and OK is disabled.
    EXPECT_EQ(error->text(), "Invalid replacement: the pattern has no group 4 (it has 3 group(s))");
    EXPECT_FALSE(e.ok()->isEnabled());

    e.find("EdtRegexReplacement")->setText(QStringLiteral("$1-$2-$3 "));
    e.previewBox()->click();
    TFrmPreview* preview = e.dialog.ActionPreviewFrm;
    ASSERT_NE(preview, nullptr);
    // The pattern matches "2015_03_23_" and the replacement gives "2015-03-23 ", so
    // "2015_03_23_beach.txt" becomes "2015-03-23 beach.txt".
    EXPECT_EQ(preview->TargetText(), "2015-03-23 beach.txt");
    // \L lowers the text after it, so the typed "AB" appears as "ab" in front of the rest of the
    // name.
    QTest::keyClicks(e.find("EdtRegexReplacement"), QStringLiteral("\\LAB"));
    EXPECT_EQ(preview->TargetText(), "2015-03-23 abbeach.txt");

    // A colon in the replacement is refused at accept with one error, and the dialog stays open.
    e.find("EdtRegexReplacement")->setText(QStringLiteral("$1:$2"));
    e.dialog.accept();
    EXPECT_EQ(e.prompts.errors.size(), 1);
    EXPECT_NE(e.dialog.result(), QDialog::Accepted);
    e.find("EdtRegexReplacement")->setText(QStringLiteral("$1 $2"));
    e.dialog.accept();
    EXPECT_EQ(e.dialog.result(), QDialog::Accepted);
    // FIRST_MATCH comes from the decoded line; the case box stayed unticked, so no case flag is
    // written.
    EXPECT_EQ(e.dialog.EncodeAction(),
              "REGEX_REPLACE:^(\\d{4})_(\\d\\d)_(\\d\\d)_;REPLACE_WITH:$1 $2;FIRST_MATCH;");
}

} // namespace
} // namespace zentavo::ui
