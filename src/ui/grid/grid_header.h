// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QHeaderView>

// The caption row of a grid view: the style's header sections with the captions' own font and
// colour, red sort marks of the sorted columns, caption clicks that report Shift, and double
// clicks on a column border that autosize.
namespace zentavo::ui {

class TktGridView;

class TGridHeader : public QHeaderView {
    Q_OBJECT

public:
    // Distance from a column border within which a double click autosizes.
    static constexpr int kBorderTolerance = 4;

    explicit TGridHeader(TktGridView* view);

    QColor SortMarkerColor = Qt::red;

    // The visible column whose right border lies within kBorderTolerance pixels of x (viewport
    // coordinates), the nearest when several do; -1 when none does. The left border of the
    // first column is no column's border.
    int ColumnAtBorder(int x) const;

Q_SIGNALS:
    // The left button went down and up on the same caption; shift tells whether Shift was held.
    void CaptionClicked(int col, bool shift);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    TktGridView* m_view;
    bool m_shiftOnRelease = false;
};

} // namespace zentavo::ui
