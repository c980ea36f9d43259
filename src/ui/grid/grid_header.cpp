// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/grid/grid_header.h"

#include "ui/grid/cell_painter.h"
#include "ui/grid/grid_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionHeaderV2>

#include <cstdlib>

namespace zentavo::ui {

TGridHeader::TGridHeader(TktGridView* view) : QHeaderView(Qt::Horizontal, view), m_view(view) {
    // Captions stay unclickable until TktGridView::SetCaptionClickSort turns them on; the style's
    // sort indicator is off because paintSection draws its own mark.
    setSectionsClickable(false);
    setHighlightSections(false);
    setSortIndicatorShown(false);
    setStretchLastSection(false);
    setSectionResizeMode(QHeaderView::Interactive);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setMinimumSectionSize(2);
    // QHeaderView emits sectionClicked from inside its own mouseReleaseEvent, so when this lambda
    // runs, m_shiftOnRelease still holds the Shift state that the override below set.
    connect(this, &QHeaderView::sectionClicked, this,
            [this](int col) { Q_EMIT CaptionClicked(col, m_shiftOnRelease); });
}

// Walks the sections in visual order, so moved columns are measured where they are shown. nearest
// starts one past the tolerance, so only a border at most kBorderTolerance away can win, and a
// later border replaces an earlier one only when it is strictly nearer. Example: borders at 100
// and 106 with x = 103 are both 3 away, and the first in visual order is kept.
int TGridHeader::ColumnAtBorder(int x) const {
    int found = -1;
    int nearest = kBorderTolerance + 1;
    for (int visual = 0; visual < count(); ++visual) {
        const int col = logicalIndex(visual);
        if (isSectionHidden(col))
            continue;
        const int distance = std::abs(x - (sectionViewportPosition(col) + sectionSize(col)));
        if (distance < nearest) {
            nearest = distance;
            found = col;
        }
    }
    return found;
}

void TGridHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    if (!rect.isValid())
        return;
    // The style draws the section itself (frame, gradient, hover, pressed look); text, picture
    // and mark follow the grid's own layout so that autosized widths fit them exactly.
    QStyleOptionHeaderV2 option;
    initStyleOptionForIndex(&option, logicalIndex);
    option.rect = rect;
    // Clearing the text, icon and indicator keeps the style from drawing them; they are drawn
    // below from the grid's caption parameters instead.
    option.text.clear();
    option.icon = QIcon();
    option.sortIndicator = QStyleOptionHeader::None;
    style()->drawControl(QStyle::CE_HeaderSection, &option, painter, this);

    const bool pressed = option.state & QStyle::State_Sunken;
    // Without a model the direction is sdNone.
    const auto direction = TSortDirection(
        model() ? model()
                      ->headerData(logicalIndex, Qt::Horizontal, TktStringGrid::SortDirectionRole)
                      .toInt()
                : int(sdNone));
    const QPolygon mark = sortMarkPolygon(rect, direction, pressed, isRightToLeft());
    // Row 0 gives the caption's font, colours, text and whatever the owner's OnGetCellParams
    // changes.
    const TCellParams params = m_view->CellParams(logicalIndex, 0);

    painter->save();
    // The clip keeps a long caption or picture inside its own section, and restore() removes it
    // for the next section.
    painter->setClipRect(rect, Qt::IntersectClip);
    paintCellBitmap(*painter, params, rect);
    TCellPaintOptions paint;
    paint.Pressed = pressed;
    // Room for the mark is kept out of the text only when the mark polygon is non-empty.
    paint.MarkRoom = mark.isEmpty() ? 0 : kSortMarkRoom;
    paint.RightToLeft = isRightToLeft();
    paintCellText(*painter, params, rect, paint);
    paintMark(*painter, mark, SortMarkerColor);
    painter->restore();
}

void TGridHeader::mouseReleaseEvent(QMouseEvent* event) {
    // The click signal comes from inside the base handler, which does not pass the modifiers.
    m_shiftOnRelease = event->modifiers() & Qt::ShiftModifier;
    QHeaderView::mouseReleaseEvent(event);
    // Cleared after the base handler, so a click signal that does not come through this handler
    // never sees a stale Shift.
    m_shiftOnRelease = false;
}

void TGridHeader::mouseDoubleClickEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    // Only a left double click autosizes, and only with ColAutosizing on and the header enabled;
    // holding Ctrl autosizes every column (-1).
    if (event->button() == Qt::LeftButton && m_view->ColAutosizing && isEnabled()) {
        const int col = ColumnAtBorder(pos.x());
        if (col >= 0) {
            m_view->AutoadjustColWidths(event->modifiers() & Qt::ControlModifier ? -1 : col);
            event->accept();
            return;
        }
    }
    // Other double clicks skip the base handler and only emit the signal; logicalIndexAt gives -1
    // when pos is over no section.
    Q_EMIT sectionDoubleClicked(logicalIndexAt(pos));
}

} // namespace zentavo::ui
