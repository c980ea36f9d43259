// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStyledItemDelegate>

// Draws the data cells of a grid view from their prepared parameters: background, picture, text
// (numeric columns right-aligned), note mark and the lines at the bottom and right. A cell that
// another cell's MergeCols covers paints its part of that cell, so any part of a merged cell
// repaints correctly on its own.
namespace zentavo::ui {

class TktGridView;

class TGridDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit TGridDelegate(TktGridView* view);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    TktGridView* m_view;
};

} // namespace zentavo::ui
