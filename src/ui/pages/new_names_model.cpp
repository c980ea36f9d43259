// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pages/new_names_model.h"

#include <QApplication>
#include <QBrush>
#include <QPalette>
#include <QStyle>

namespace zentavo::ui {

TNewNamesModel::TNewNamesModel(QObject* parent) : QAbstractTableModel(parent) {}

void TNewNamesModel::SetRows(int first, int total, std::vector<TNewNameRow>& rows) {
    // A new list drops the old clashes. A changed row count resets the model to blank pending
    // rows; an equal count keeps the old rows visible but greys them all.
    if (first == 0) {
        m_clashes.clear();
        if (size_t(total) != m_rows.size()) {
            beginResetModel();
            m_rows.assign(size_t(total), TNewNameRow());
            m_pending.assign(size_t(total), 1);
            endResetModel();
        } else {
            std::fill(m_pending.begin(), m_pending.end(), 1);
            if (total > 0)
                Q_EMIT dataChanged(index(0, 0), index(total - 1, ncCount - 1));
        }
    }
    // Rows are clipped to those left from first; e.g. total 100, first 96 and 10 rows given take
    // 4. A first beyond the list gives a count of 0 or less, and nothing changes.
    const int count = std::min(int(rows.size()), int(m_rows.size()) - first);
    if (first < 0 || count <= 0)
        return;
    for (int i = 0; i < count; ++i) {
        // Rows are moved out of the caller's vector, which is left holding moved-from entries.
        m_rows[size_t(first + i)] = std::move(rows[size_t(i)]);
        m_pending[size_t(first + i)] = 0;
    }
    Q_EMIT dataChanged(index(first, 0), index(first + count - 1, ncCount - 1));
}

// Clashes are indexed like rows; rows past the end of a shorter list read as None.
void TNewNamesModel::SetClashes(std::vector<TNameClash>& clashes) {
    m_clashes = std::move(clashes);
    if (!m_rows.empty())
        Q_EMIT dataChanged(index(0, 0), index(int(m_rows.size()) - 1, ncCount - 1));
}

TNameClashKind TNewNamesModel::ClashKind(int row) const {
    if (row < 0 || size_t(row) >= m_clashes.size())
        return TNameClashKind::None;
    return m_clashes[size_t(row)].Kind;
}

QString TNewNamesModel::ClashText(int row) const {
    if (row < 0 || size_t(row) >= m_clashes.size())
        return QString();
    const TNameClash& clash = m_clashes[size_t(row)];
    const TNewNameRow& entry = m_rows[size_t(row)];
    switch (clash.Kind) {
    case TNameClashKind::None:
        break;
    case TNameClashKind::Refused:
    case TNameClashKind::IncorrectPath:
        return clash.Text;
    case TNameClashKind::SharedTarget:
        // OtherIndex counts from 0 but is shown from 1; e.g. OtherIndex 4 reads "File 5", with
        // that row's current name and this row's target.
        return tr("File %1 (%2) gets the same target: %3")
            .arg(clash.OtherIndex + 1)
            .arg(m_rows[size_t(clash.OtherIndex)].Current, entry.Target);
    case TNameClashKind::ExistingTarget:
        return tr("File '%1' already exists.").arg(entry.Target);
    case TNameClashKind::WaitsForMove:
        return tr("Moves once file %1 (%2) has moved away.")
            .arg(clash.OtherIndex + 1)
            .arg(m_rows[size_t(clash.OtherIndex)].Current);
    }
    return QString();
}

int TNewNamesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

int TNewNamesModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ncCount;
}

QVariant TNewNamesModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || size_t(index.row()) >= m_rows.size())
        return QVariant();
    const int row = index.row();
    const TNewNameRow& entry = m_rows[size_t(row)];
    switch (role) {
    case Qt::DisplayRole:
        if (index.column() == ncCurrent)
            return entry.Current;
        // The new-name column shows the error, prefixed, in place of the new name whenever one is
        // set.
        return entry.Error.isEmpty() ? entry.NewName : tr("ERROR: ") + entry.Error;
    case Qt::ToolTipRole:
        return ClashText(row);
    case Qt::ForegroundRole:
        // Pending rows are grey even when a clash is recorded for them.
        if (Pending(row))
            return QApplication::palette().brush(QPalette::Disabled, QPalette::Text);
        if (isNameClash(ClashKind(row)))
            return QBrush(QColor(Qt::red));
        return QVariant();
    case Qt::DecorationRole:
        // The warning icon appears only in the new-name column of a settled, clashing row; it is
        // fetched on first need and cached in the mutable member.
        if (index.column() != ncNew || Pending(row) || !isNameClash(ClashKind(row)))
            return QVariant();
        if (m_clashIcon.isNull())
            m_clashIcon = QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
        return m_clashIcon;
    default:
        return QVariant();
    }
}

QVariant TNewNamesModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // Every horizontal section other than ncCurrent is titled "New name".
    return section == ncCurrent ? tr("Current name") : tr("New name");
}

} // namespace zentavo::ui
