// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/grid_types.h"
#include "grid/natural_ascii_keys.h"
#include "platform/date_reader.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QLocale>
#include <QString>
#include <memory>
#include <optional>

// How two cells of a column compare under the column's sort style. A sort turns every cell of a
// key column into a TCellKey once and then compares keys, so that n rows cost n conversions.
namespace zentavo {

// A cell text turned into what its style compares.
struct TCellKey {
    // Numeric styles: 1 for a non-empty text that does not read as a number, else 0.
    int rank = 0;
    double number = 0;
    QString text;
    std::optional<QCollatorSortKey> collated;
    // Natural order of a plain ASCII text in a locale that orders such texts character by
    // character: its key as bytes, made without the collator.
    bool plain = false;
    QByteArray plainKey;
};

class TCellComparer {
public:
    // extendedRules: the rules of a grid that sorts its cells in place (IgnoreObjectsOnSorting
    // off): numeric styles drop the first prefix and suffix, and Booleans also take "T", "1"
    // and "+". Styles this grid does not define compare like ssAlphabetic.
    explicit TCellComparer(TSortStyle style, const QLocale& locale = QLocale(),
                           const QString& prefix = {}, const QString& suffix = {},
                           bool extendedRules = false);

    // The key of one cell text. Never fails: unreadable numbers rank after all numbers, and
    // unreadable dates count as the date-time value 0.
    TCellKey key(const QString& cell) const;

    // -1, 0 or 1: a before, equal to, or after b.
    // A plain key compares with a locale's key only through the collator, one pair at a time.
    int compareKeys(const TCellKey& a, const TCellKey& b) const;

    // Gives a plain natural-order key the locale's key too, so that it compares quickly with the
    // keys of texts that are not plain ASCII; nothing for other keys.
    void addCollatedKey(TCellKey& key) const;

    int compare(const QString& a, const QString& b) const { return compareKeys(key(a), key(b)); }

private:
    TSortStyle m_style;
    QLocale m_locale;
    QString m_prefix;
    QString m_suffix;
    bool m_extended;
    std::optional<QCollator> m_collator;
    std::shared_ptr<const TNaturalAsciiKeys> m_plainKeys;
    std::optional<platform::TLocaleDateReader> m_dates;
};

// -1, 0 or 1 for two cell texts of a column of the given style in the locale; never fails.
int compareCells(TSortStyle style, const QString& a, const QString& b,
                 const QLocale& locale = QLocale());

} // namespace zentavo
