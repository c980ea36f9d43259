// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include <optional>

class QSpinBox;

// The number dialog "New position": the row position to move a list row to, from 1 to the
// number of rows.
namespace zentavo::ui {

// A typed number clamped to 1 ... count: a larger number becomes count, 0 or less becomes 1.
int clampPosition(int typed, int count);

class TNewPositionDialog : public QDialog {
    Q_OBJECT

public:
    // count: the number of rows (at least 1).
    TNewPositionDialog(int count, QWidget* parent = nullptr);

    // The number typed, clamped to 1 ... count.
    int Position() const;
    // Takes the number as typed, before the spin box puts a number it rejects back in range.
    void accept() override;

    // Asks for a position; nothing when the user cancels.
    static std::optional<int> Ask(QWidget* parent, int count);

private:
    QSpinBox* m_edit = nullptr;
    int m_count = 1;
    std::optional<int> m_accepted;
};

} // namespace zentavo::ui
