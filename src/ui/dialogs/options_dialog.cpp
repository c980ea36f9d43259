// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/options_dialog.h"

#include "ui/services/environment_settings.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace zentavo::ui {

// Only builds the check boxes, all unchecked. The caller fills them with Load before showing the
// dialog and reads them with Store after it is accepted.
TFrmOption::TFrmOption(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmOption"));
    setWindowTitle(tr("Options"));

    m_showHints = new QCheckBox(tr("Show hints"), this);
    m_showHints->setObjectName(QStringLiteral("chkShowHints"));
    m_fullPathInTitleBar = new QCheckBox(tr("Display full path in title bar"), this);
    m_fullPathInTitleBar->setObjectName(QStringLiteral("chkFullPathInTitleBar"));
    m_newVersionNotify =
        new QCheckBox(tr("Automatically check for updates (requires Internet connection)"), this);
    m_newVersionNotify->setObjectName(QStringLiteral("chkNewVersionNotify"));
    m_naturalSortNames = new QCheckBox(tr("Sort names in natural order"), this);
    m_naturalSortNames->setObjectName(QStringLiteral("chkNaturalSortNames"));
    m_naturalSortNames->setToolTip(
        tr("File names and paths sort as people read them: IMG_2 before IMG_10"));
    m_showDateTaken = new QCheckBox(tr("Show the \"Date taken\" column in the file lists"), this);
    m_showDateTaken->setObjectName(QStringLiteral("chkShowDateTaken"));
    m_showDateTaken->setToolTip(
        tr("The date a photo or video was taken, read from the file; sorts as a date"));

    auto* buttons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    // The standard buttons get explicit texts, so they are translated through this dialog's tr.
    // They also get object names so they can be found by name.
    buttons->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("btnOk"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("btnCancel"));
    buttons->button(QDialogButtonBox::Help)->setText(tr("&Help"));
    buttons->button(QDialogButtonBox::Help)->setObjectName(QStringLiteral("btnHelp"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Help leaves the dialog open. It only emits the topic "options", and the receiver decides how
    // to show that page.
    connect(buttons, &QDialogButtonBox::helpRequested, this,
            [this] { Q_EMIT HelpRequested(QStringLiteral("options")); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_showHints);
    layout->addWidget(m_fullPathInTitleBar);
    layout->addWidget(m_newVersionNotify);
    layout->addWidget(m_naturalSortNames);
    layout->addWidget(m_showDateTaken);
    // Puts twice the normal spacing between the last check box and the buttons, followed by a
    // stretch.
    layout->addSpacing(layout->spacing() * 2);
    layout->addStretch();
    layout->addWidget(buttons);
    // The dialog is as large as its texts need, so none is ever clipped; there is nothing that
    // would use more room.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Load and Store map the same five settings field by field. A new option needs a member, a check
// box, a layout entry and a line in both methods, or its value is not shown or is lost.
void TFrmOption::Load(const TEnvironmentSettings& settings) {
    m_showHints->setChecked(settings.ShowHints);
    m_fullPathInTitleBar->setChecked(settings.FullPathInTitleBar);
    m_newVersionNotify->setChecked(settings.NewVersionNotify);
    m_naturalSortNames->setChecked(settings.NaturalSortNames);
    m_showDateTaken->setChecked(settings.ShowDateTaken);
}

// Writes all five values unconditionally. Whether to call it only after the dialog was accepted is
// up to the caller.
void TFrmOption::Store(TEnvironmentSettings& settings) const {
    settings.ShowHints = m_showHints->isChecked();
    settings.FullPathInTitleBar = m_fullPathInTitleBar->isChecked();
    settings.NewVersionNotify = m_newVersionNotify->isChecked();
    settings.NaturalSortNames = m_naturalSortNames->isChecked();
    settings.ShowDateTaken = m_showDateTaken->isChecked();
}

} // namespace zentavo::ui
