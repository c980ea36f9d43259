// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QProgressBar;
class QPushButton;

// The modeless progress dialog shared by folder scans and runs: five lines of text, a progress
// bar and "Cancel". Cancel (the button, Escape or closing the dialog) only raises the abort flag;
// whoever runs the work reads it and stops.
namespace zentavo::ui {

class TProgressFrm : public QDialog {
    Q_OBJECT

public:
    explicit TProgressFrm(QWidget* parent = nullptr);

    // Sets line 1 to 5 (index 0 to 4); long paths are elided in the middle so the dialog keeps
    // its width.
    void SetLine(int index, const QString& text);
    QString Line(int index) const;
    // Shows index of count on the bar; hidden when either is 0 or less.
    void SetProgress(int index, int count);
    // Enables or disables the Cancel button, for work that cannot stop part-way.
    void SetCancelEnabled(bool enabled);
    // Whether Cancel was pressed.
    bool Aborted() const { return m_aborted; }
    void ResetAborted() { m_aborted = false; }

Q_SIGNALS:
    void CancelRequested();

protected:
    void reject() override;

private:
    QLabel* m_lines[5] = {};
    QString m_texts[5];
    QProgressBar* m_bar = nullptr;
    QPushButton* m_cancel = nullptr;
    bool m_aborted = false;
};

} // namespace zentavo::ui
