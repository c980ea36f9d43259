// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QCheckBox;

// The dialog "Print options": file numbers, full paths and extensions of a printed list.
namespace zentavo::ui {

struct TPrintOptions;

class TFrmPrintOpt : public QDialog {
    Q_OBJECT

public:
    explicit TFrmPrintOpt(QWidget* parent = nullptr);

    void Load(const TPrintOptions& options);
    TPrintOptions Options() const;

Q_SIGNALS:
    // "Help" was pressed; topic names the help page to show.
    void HelpRequested(const QString& topic);

private:
    QCheckBox* m_enumerate = nullptr;
    QCheckBox* m_fullPath = nullptr;
    QCheckBox* m_omitExt = nullptr;
};

} // namespace zentavo::ui
