// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/grid/grid_delegate.h"

#include "ui/grid/cell_painter.h"
#include "ui/grid/grid_view.h"

#include <QPainter>

namespace zentavo::ui {

// Paints each cell of a TktGridView. It asks the view for the merged cell with its params, its
// rectangle and the column's sort style. It then fills the background and draws the picture,
// either a check box or the text, the note mark, and last the bottom and right grid lines. The
// view is both the QObject parent and the source of all cell data, so the delegate keeps no state
// of its own.
TGridDelegate::TGridDelegate(TktGridView* view) : QStyledItemDelegate(view), m_view(view) {}

void TGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const {
    const bool selected = option.state & QStyle::State_Selected;
    const TktGridView::TMergedCell cell =
        m_view->MergedCellAt(index.column(), index.row() + 1, selected);
    const QRect rect = m_view->MergedRect(cell, option.rect);
    const TCellParams& params = cell.Params;
    const TSortStyle style = m_view->ColumnStyle(cell.FirstCol);

    painter->save();
    // Drawing uses the merged rectangle but is clipped to this item's own rectangle, so only the
    // part inside this item is painted.
    painter->setClipRect(option.rect, Qt::IntersectClip);
    painter->fillRect(rect, params.BackColor);
    paintCellBitmap(*painter, params, rect);
    // A Boolean column with text shows a check box: "true" in any letter case is checked, and any
    // other non-empty text is unchecked. Empty text falls through to paintCellText, which draws
    // nothing.
    if (style == ssBoolean && !params.Text.isEmpty()) {
        QStyleOptionViewItem check = option;
        check.rect = rect;
        check.features |= QStyleOptionViewItem::HasCheckIndicator;
        check.checkState = params.Text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0
                               ? Qt::Checked
                               : Qt::Unchecked;
        const QStyle* widgetStyle = m_view->style();
        // The widget's style places the indicator inside the merged rectangle.
        check.rect =
            widgetStyle->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &check, m_view);
        // Focus is removed, and State_On or State_Off is set from the check state, because the
        // style's check primitive reads those flags.
        check.state = check.state & ~QStyle::State_HasFocus;
        check.state |= check.checkState == Qt::Checked ? QStyle::State_On : QStyle::State_Off;
        widgetStyle->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &check, painter, m_view);
    } else {
        TCellPaintOptions paint;
        paint.RightAligned = style == ssNumeric || style == ssFinancial;
        // Text wraps only when the params ask for top layout and the row is taller than
        // kDefaultRowHeight.
        paint.Wrap = params.LayoutTop && rect.height() > TktGridView::kDefaultRowHeight;
        paintCellText(*painter, params, rect, paint);
    }
    if (params.NoteStyle != cnsNone)
        paintMark(*painter, noteMarkPolygon(rect, noteMarkLeg(TktGridView::kDefaultRowHeight)),
                  noteMarkColor(params.NoteStyle));

    // Grid lines use the style's table line colour; the style hint's int is taken as a QRgb, alpha
    // included.
    const QColor lineColor = QColor::fromRgba(static_cast<QRgb>(
        m_view->style()->styleHint(QStyle::SH_Table_GridLineColor, &option, m_view)));
    painter->setPen(lineColor);
    const int right = rect.x() + rect.width() - 1;
    const int bottom = rect.y() + rect.height() - 1;
    // Lines go on the merged rectangle's last pixel row and column, so each cell draws only its
    // bottom and right border.
    painter->drawLine(rect.x(), bottom, right, bottom);
    painter->drawLine(right, rect.y(), right, bottom);
    painter->restore();
}

} // namespace zentavo::ui
