// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/about_dialog.h"

#include "ui/services/icons.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace zentavo::ui {

namespace {

// Plain text keeps names with angle brackets from being shown as rich text. The object name lets
// the label be found by name.
QLabel* makeLabel(QWidget* parent, const char* objectName, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(objectName));
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

TAboutDialog::TAboutDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("About..."));
    // The context help button is removed from the title bar.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    // An application without a name still shows a title.
    QString title = QCoreApplication::applicationName();
    if (title.isEmpty())
        title = QStringLiteral("Zentavo Pro");

    QLabel* icon = makeLabel(this, "lblIcon", QString());
    // The icon is drawn at 64 by 64 pixels and kept at the top, so it does not centre itself in
    // its four rows.
    icon->setPixmap(applicationIcon().pixmap(64, 64));
    icon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    QLabel* caption = makeLabel(this, "lblTitle", title);
    QFont big = caption->font();
    big.setBold(true);
    // The title font is bold and 1.6 times the label's default point size.
    big.setPointSizeF(big.pointSizeF() * 1.6);
    caption->setFont(big);

    QLabel* version =
        makeLabel(this, "lblVersion", tr("Version %1").arg(QCoreApplication::applicationVersion()));
    // The version can be selected with the mouse, so it can be copied.
    version->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QLabel* purpose = makeLabel(
        this, "lblDescription",
        tr("Renames, copies and moves files in batches by ordered rules, with preview, logs and "
           "undo."));
    purpose->setWordWrap(true);
    QLabel* licence = makeLabel(
        this, "lblLicense",
        tr("Free software under the GNU General Public License, version 3 or later: you may "
           "share and change it. It comes with no warranty."));
    licence->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setObjectName(QStringLiteral("btnOk"));
    ok->setText(tr("OK"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QGridLayout(this);
    layout->setHorizontalSpacing(16);
    // The icon spans rows 0 to 3 of column 0, and the texts fill column 1 beside it.
    layout->addWidget(icon, 0, 0, 4, 1);
    layout->addWidget(caption, 0, 1);
    layout->addWidget(version, 1, 1);
    layout->addWidget(purpose, 2, 1);
    layout->addWidget(licence, 3, 1);
    // The button row spans both columns under all the labels.
    layout->addWidget(buttons, 4, 0, 1, 2);
    // The minimum width gives the word-wrapped texts a line width to wrap at.
    layout->setColumnMinimumWidth(1, 300);
    // A fixed size makes the dialog take exactly the size its contents ask for and stops the user
    // from resizing it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Runs modally on the stack, and the dialog is destroyed when exec returns.
void TAboutDialog::Execute(QWidget* parent) {
    TAboutDialog dialog(parent);
    dialog.exec();
}

} // namespace zentavo::ui
