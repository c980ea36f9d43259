// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/find_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace zentavo::ui {

// The dialog does no searching. It emits FindNext, and the receiver reads FindText, MatchCase,
// WholeWord and Down.
TFindDialog::TFindDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FindDialog"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // Modeless, so the user can keep working in the window behind while the dialog stays open for
    // repeated Find Next.
    setModal(false);

    m_text = new QLineEdit;
    m_text->setObjectName(QStringLiteral("EdtFindText"));
    m_text->setMinimumWidth(220);
    auto* label = new QLabel(tr("Fi&nd what:"));
    label->setBuddy(m_text);

    m_wholeWord = new QCheckBox(tr("Match &whole word only"));
    m_wholeWord->setObjectName(QStringLiteral("ChkWholeWord"));
    m_matchCase = new QCheckBox(tr("Match &case"));
    m_matchCase->setObjectName(QStringLiteral("ChkMatchCase"));

    auto* direction = new QGroupBox(tr("Direction"));
    m_up = new QRadioButton(tr("&Up"));
    m_up->setObjectName(QStringLiteral("RBtnUp"));
    m_down = new QRadioButton(tr("&Down"));
    m_down->setObjectName(QStringLiteral("RBtnDown"));
    // Searching goes down until the user or SetDown picks Up.
    m_down->setChecked(true);
    auto* directionLayout = new QHBoxLayout(direction);
    directionLayout->addWidget(m_up);
    directionLayout->addWidget(m_down);

    m_findNext = new QPushButton(tr("&Find Next"));
    m_findNext->setObjectName(QStringLiteral("BtnFindNext"));
    // As the default button, Find Next answers the Enter key in the text field.
    m_findNext->setDefault(true);
    // The field starts empty. The textChanged handler below enables the button once there is text,
    // and that includes text set by SetFindText.
    m_findNext->setEnabled(false);
    auto* cancel = new QPushButton(tr("Cancel"));
    cancel->setObjectName(QStringLiteral("BtnCancel"));

    auto* options = new QVBoxLayout;
    options->addWidget(m_wholeWord);
    options->addWidget(m_matchCase);
    options->addStretch(1);

    auto* grid = new QGridLayout;
    grid->addWidget(label, 0, 0);
    grid->addWidget(m_text, 0, 1, 1, 2);
    grid->addLayout(options, 1, 0, 1, 2);
    grid->addWidget(direction, 1, 2);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_findNext);
    buttons->addWidget(cancel);
    buttons->addStretch(1);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(grid, 1);
    layout->addLayout(buttons);
    // The dialog takes the size its layout asks for and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_text, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_findNext->setEnabled(!text.isEmpty()); });
    // FindNext is emitted only for a non-empty search text.
    connect(m_findNext, &QPushButton::clicked, this, [this] {
        if (!FindText().isEmpty())
            Q_EMIT FindNext();
    });
    // Cancel only hides the dialog through reject. The field and options keep their values for the
    // next show.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

QString TFindDialog::FindText() const {
    return m_text->text();
}

// Selecting the whole text lets the first key the user types replace it.
void TFindDialog::SetFindText(const QString& text) {
    m_text->setText(text);
    m_text->selectAll();
}

bool TFindDialog::MatchCase() const {
    return m_matchCase->isChecked();
}

bool TFindDialog::WholeWord() const {
    return m_wholeWord->isChecked();
}

bool TFindDialog::Down() const {
    return m_down->isChecked();
}

// Only one button is checked. The two radio buttons share the group box, so Qt's auto-exclusive
// behaviour unchecks the other.
void TFindDialog::SetDown(bool down) {
    (down ? m_down : m_up)->setChecked(true);
}

} // namespace zentavo::ui
