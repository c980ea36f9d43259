// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

// "About...": the program's icon, its title, its version, what it is for and its licence, with
// "OK".
namespace zentavo::ui {

class TAboutDialog : public QDialog {
    Q_OBJECT

public:
    explicit TAboutDialog(QWidget* parent = nullptr);

    // Shows the dialog modally over the parent.
    static void Execute(QWidget* parent);
};

} // namespace zentavo::ui
