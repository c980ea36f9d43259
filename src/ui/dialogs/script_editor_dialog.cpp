// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/script_editor_dialog.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zentavo::ui {

// Lets the user edit an expression text in a modal, resizable dialog with a monospaced,
// non-wrapping editor and OK and Cancel. Edit builds the dialog on the stack and runs it; only on
// acceptance does it read Text. Text turns each line feed into CR LF, then trims the end with
// withoutTrailingBlanks. That helper steps back from the end while the character before it is a
// space in the QChar sense, so "ab \r\n\t" gives "ab", and an empty or all-blank text gives the
// empty string.
QString withoutTrailingBlanks(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return text.left(end);
}

TScriptEditorDialog::TScriptEditorDialog(QWidget* parent, const QString& text) : QDialog(parent) {
    setWindowTitle(tr("Expression builder"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setModal(true);
    setSizeGripEnabled(true);
    resize(605, 460);

    m_editor = new QPlainTextEdit(this);
    m_editor->setObjectName(QStringLiteral("edtScript"));
    m_editor->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Tab stops are two blank widths apart in the fixed font.
    m_editor->setTabStopDistance(2 * QFontMetricsF(m_editor->font()).horizontalAdvance(u' '));
    m_editor->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_editor->setPlainText(text);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setObjectName(QStringLiteral("btnOk"));
    ok->setText(tr("OK"));
    QPushButton* cancel = buttons->button(QDialogButtonBox::Cancel);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    cancel->setText(tr("Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_editor, 1);
    layout->addWidget(buttons);

    // Focus plus a full selection lets the first keystroke replace the old text.
    m_editor->setFocus();
    m_editor->selectAll();
}

QString TScriptEditorDialog::Text() const {
    // Lines end in CR LF, the line end the one-line form of expressions escapes as \r\n.
    QString text = m_editor->toPlainText();
    // Replacing comes before trimming, so a final "\n" first becomes "\r\n" and then both
    // characters are removed.
    text.replace(u'\n', QStringLiteral("\r\n"));
    return withoutTrailingBlanks(text);
}

bool TScriptEditorDialog::Edit(QWidget* parent, QString& text) {
    TScriptEditorDialog dialog(parent, text);
    // On rejection text is never touched.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    text = dialog.Text();
    return true;
}

} // namespace zentavo::ui
