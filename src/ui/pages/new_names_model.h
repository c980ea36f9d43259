// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/name_clashes.h"
#include "ui/pages/new_names_worker.h"

#include <QAbstractTableModel>
#include <QIcon>

#include <vector>

// The list of every project file with its new name: rows as the worker hands them over, grey
// until their new name has arrived, and the rows that clash in red with the clash as tooltip.
namespace zentavo::ui {

class TNewNamesModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum TColumn { ncCurrent, ncNew, ncCount };

    explicit TNewNamesModel(QObject* parent = nullptr);

    // Takes rows handed over by the worker: first 0 starts a new list of total rows, shown grey
    // until their own rows arrive. Rows past total are ignored.
    void SetRows(int first, int total, std::vector<TNewNameRow>& rows);
    // Takes the clash of every row (an empty list clears them).
    void SetClashes(std::vector<TNameClash>& clashes);

    const TNewNameRow& Row(int row) const { return m_rows[size_t(row)]; }
    bool Pending(int row) const { return m_pending[size_t(row)] != 0; }
    TNameClashKind ClashKind(int row) const;
    // What the tooltip of a row says about its clash; empty without one.
    QString ClashText(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    std::vector<TNewNameRow> m_rows;
    std::vector<char> m_pending;
    std::vector<TNameClash> m_clashes;
    mutable QIcon m_clashIcon;
};

} // namespace zentavo::ui
