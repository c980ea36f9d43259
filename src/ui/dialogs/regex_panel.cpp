// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/regex_panel.h"

#include "ui/services/widget_hints.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace zentavo::ui {

namespace {

// Builds the editing panel for a regex action: two line edits, three check boxes and a hidden red
// error label in a grid, each caption label set as the buddy of its edit so its mnemonic focuses
// it. Fields and SetFields copy a TRegexActionFields to and from the widgets without checking
// anything. CheckRule reads the widgets through Fields, builds a TRegexReplacement from them, and
// shows its error in the label and in the pattern's text colour. The widgets are created without a
// parent and are reparented to the panel when the grid layout installed on this takes them.
constexpr int kMargin = 8;

// Both helpers set the object name from a Latin-1 literal, so the widget can be looked up by name;
// it has no parent until the layout adopts it.
QLineEdit* lineEdit(const char* name) {
    auto* edit = new QLineEdit;
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

QCheckBox* checkBox(const char* name, const QString& text) {
    auto* box = new QCheckBox(text);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

} // namespace

TRegexPanel::TRegexPanel(QWidget* parent) : QWidget(parent) {
    EdtRegexPattern = lineEdit("EdtRegexPattern");
    EdtRegexReplacement = lineEdit("EdtRegexReplacement");
    setHint(EdtRegexPattern, tr("Perl syntax: (\\d+) a group of digits, (?<name>...) a named "
                                "group, ^ and $ the start and the end"));
    setHint(EdtRegexReplacement,
            tr("$1 to $99 or ${name} a group, ${1}0 group 1 and a 0, $0 the whole match, $$ a "
               "dollar, \\U and \\L upper or lower case up to \\E"));
    ChkRegexCase = checkBox("ChkRegexCase", tr("Case sensitive"));
    ChkRegexFirst = checkBox("ChkRegexFirst", tr("First match only"));
    ChkRegexWhole = checkBox("ChkRegexWhole", tr("Pattern must match the whole name"));
    LblRegexError = new QLabel;
    LblRegexError->setObjectName(QStringLiteral("LblRegexError"));
    LblRegexError->setWordWrap(true);
    // The error text turns red through the label's palette, because WindowText is the role a
    // QLabel paints its text with.
    QPalette red = LblRegexError->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    LblRegexError->setPalette(red);
    LblRegexError->hide();

    auto* patternLabel = new QLabel(tr("Regular expression:"));
    patternLabel->setBuddy(EdtRegexPattern);
    auto* replacementLabel = new QLabel(tr("Replace with:"));
    replacementLabel->setBuddy(EdtRegexReplacement);
    auto* layout = new QGridLayout(this);
    // Only the bottom keeps a margin, kMargin pixels below the last check box.
    layout->setContentsMargins(0, 0, 0, kMargin);
    layout->addWidget(patternLabel, 0, 0);
    layout->addWidget(EdtRegexPattern, 0, 1);
    // The error label sits in row 1 under the pattern. While it is hidden, that row takes no
    // height; when it is shown, it pushes the replacement row down.
    layout->addWidget(LblRegexError, 1, 1);
    layout->addWidget(replacementLabel, 2, 0);
    layout->addWidget(EdtRegexReplacement, 2, 1);
    layout->addWidget(ChkRegexCase, 3, 1);
    layout->addWidget(ChkRegexFirst, 4, 1);
    layout->addWidget(ChkRegexWhole, 5, 1);
    // Only the edit column stretches; the caption column keeps the width of its text.
    layout->setColumnStretch(1, 1);
}

TRegexActionFields TRegexPanel::Fields() const {
    TRegexActionFields fields;
    fields.Pattern = EdtRegexPattern->text();
    fields.Replacement = EdtRegexReplacement->text();
    fields.CaseSensitive = ChkRegexCase->isChecked();
    fields.FirstMatchOnly = ChkRegexFirst->isChecked();
    fields.WholeValue = ChkRegexWhole->isChecked();
    return fields;
}

void TRegexPanel::SetFields(const TRegexActionFields& fields) {
    EdtRegexPattern->setText(fields.Pattern);
    EdtRegexReplacement->setText(fields.Replacement);
    ChkRegexCase->setChecked(fields.CaseSensitive);
    ChkRegexFirst->setChecked(fields.FirstMatchOnly);
    ChkRegexWhole->setChecked(fields.WholeValue);
}

bool TRegexPanel::CheckRule() {
    const TRegexActionFields fields = Fields();
    QString error;
    bool patternFault = false;
    // An empty pattern is not compiled. The error stays empty and patternFault stays false, so the
    // label hides and the colour resets, yet the function returns false.
    if (!fields.Pattern.isEmpty()) {
        const TRegexReplacement rule(fields.Pattern, fields.Replacement, fields.options());
        error = regexActionError(rule);
        // patternFault marks only a fault in the pattern itself. An error from the replacement
        // alone shows its message but leaves the pattern's text in its normal colour.
        patternFault = !rule.Pattern().ok();
    }
    LblRegexError->setText(error);
    LblRegexError->setVisible(!error.isEmpty());
    QPalette palette = EdtRegexPattern->palette();
    // The normal colour comes from the replacement edit, whose palette this code never changes, so
    // a pattern that was red goes back to the default text colour.
    palette.setColor(QPalette::Text, patternFault
                                         ? QColor(Qt::red)
                                         : EdtRegexReplacement->palette().color(QPalette::Text));
    EdtRegexPattern->setPalette(palette);
    // True only when there is a pattern and regexActionError reported nothing for either part.
    return !fields.Pattern.isEmpty() && error.isEmpty();
}

} // namespace zentavo::ui
