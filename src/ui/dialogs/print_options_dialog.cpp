// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/print_options_dialog.h"

#include "ui/services/list_printing.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace zentavo::ui {

// Starts with all boxes unchecked. The caller fills them with Load and reads the result with
// Options once the dialog is accepted.
TFrmPrintOpt::TFrmPrintOpt(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmPrintOpt"));
    setWindowTitle(tr("Print options"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    m_enumerate = new QCheckBox(tr("Show file numbers"));
    m_enumerate->setObjectName(QStringLiteral("ChkEnumerate"));
    m_fullPath = new QCheckBox(tr("Show full file paths"));
    m_fullPath->setObjectName(QStringLiteral("ChkFullPath"));
    m_omitExt = new QCheckBox(tr("Omit file extensions"));
    m_omitExt->setObjectName(QStringLiteral("ChkOmitExt"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // The added Help button is connected directly. Pressing it emits the topic "printing-files"
    // and leaves the dialog open.
    QPushButton* help = buttons->addButton(tr("&Help"), QDialogButtonBox::HelpRole);
    help->setObjectName(QStringLiteral("BtnHelp"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this,
            [this] { Q_EMIT HelpRequested(QStringLiteral("printing-files")); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_enumerate);
    layout->addWidget(m_fullPath);
    layout->addWidget(m_omitExt);
    layout->addSpacing(8);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TFrmPrintOpt::Load(const TPrintOptions& options) {
    m_enumerate->setChecked(options.ShowFileNumbers);
    m_fullPath->setChecked(options.ShowFullPaths);
    m_omitExt->setChecked(options.OmitExt);
}

TPrintOptions TFrmPrintOpt::Options() const {
    // The braces fill TPrintOptions by position. The result stays correct only while its fields
    // keep the order Load reads them in: file numbers, full paths, omitted extensions.
    return {m_enumerate->isChecked(), m_fullPath->isChecked(), m_omitExt->isChecked()};
}

} // namespace zentavo::ui
