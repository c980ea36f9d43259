// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;

// The Options dialog: the environment settings the user edits (hints, full path in the title
// bar, the automatic update check, natural order of names). It only edits values in memory; the
// window writes the settings file when it closes.
namespace zentavo::ui {

struct TEnvironmentSettings;

class TFrmOption : public QDialog {
    Q_OBJECT

public:
    explicit TFrmOption(QWidget* parent);

    // Fills the check boxes from the settings.
    void Load(const TEnvironmentSettings& settings);
    // Stores the check boxes into the settings; every other value stays as it is.
    void Store(TEnvironmentSettings& settings) const;

Q_SIGNALS:
    // "Help" was pressed; topic names the help page to show.
    void HelpRequested(const QString& topic);

private:
    QCheckBox* m_showHints = nullptr;
    QCheckBox* m_fullPathInTitleBar = nullptr;
    QCheckBox* m_newVersionNotify = nullptr;
    QCheckBox* m_naturalSortNames = nullptr;
    QCheckBox* m_showDateTaken = nullptr;
};

} // namespace zentavo::ui
