// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/new_position_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

namespace zentavo::ui {

// qMax(1, count) keeps the upper bound at least 1, so the bounds never cross even when count is 0.
// With count 5, 9 becomes 5, 0 and -3 become 1, and 3 stays 3.
int clampPosition(int typed, int count) {
    return qBound(1, typed, qMax(1, count));
}

// m_count is at least 1, so the spin box range 1..m_count is never empty.
TNewPositionDialog::TNewPositionDialog(int count, QWidget* parent)
    : QDialog(parent), m_count(qMax(1, count)) {
    setObjectName(QStringLiteral("EnterFrm"));
    setWindowTitle(tr("New position"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto* label = new QLabel(tr("Set new item position:"));
    m_edit = new QSpinBox;
    m_edit->setObjectName(QStringLiteral("EdtPosition"));
    m_edit->setRange(1, m_count);
    m_edit->setValue(1);
    // Digits only, and no more of them than the count has.
    m_edit->findChild<QLineEdit*>()->setMaxLength(int(QString::number(m_count).size()));
    label->setBuddy(m_edit);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_edit);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Selecting the initial 1 lets the first keystroke replace it.
    m_edit->selectAll();
}

// After accept, the number captured at that moment is returned, so later reads do not see the spin
// box's own correction of the text.
int TNewPositionDialog::Position() const {
    if (m_accepted)
        return *m_accepted;
    // The text, not the spin box's value: a number it would not take (0) still counts, clamped.
    bool ok = false;
    // Text that is not a number falls back to the spin box's value. A number is used as typed and
    // only clamped.
    const int typed = m_edit->text().trimmed().toInt(&ok);
    return clampPosition(ok ? typed : m_edit->value(), m_count);
}

void TNewPositionDialog::accept() {
    m_accepted = Position();
    QDialog::accept();
}

// The dialog is modal and lives on the stack. Position is read before it is destroyed and returns
// the value stored by accept.
std::optional<int> TNewPositionDialog::Ask(QWidget* parent, int count) {
    TNewPositionDialog dialog(count, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Position();
}

} // namespace zentavo::ui
