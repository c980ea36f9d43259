// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QtGlobal>

// The shared types of the string grid: column sort styles, sort keys and cell note marks.
namespace zentavo {

// Order fixed: settings and owners pass these by position.
enum TSortStyle {
    ssAlphabetic,
    ssNumeric,
    ssDate,
    ssAlphaNoCase,
    ssAlphaCase,
    ssFinancial,
    ssAnsiAlphaCase,
    ssAnsiAlphaNoCase,
    ssRaw,
    ssBoolean,
    // Names as people read them: runs of digits compare as numbers, letters by the locale without
    // regard to case, and texts that still tie by their exact characters.
    ssNatural,
};

enum TSortDirection { sdNone, sdAscending, sdDescending };

enum TCellNoteStyle { cnsNone, cnsNeutral, cnsWarning, cnsError };

// One sort key; the first key of a list is the primary one. sdNone is never stored.
struct TktGridSortItem {
    qint32 Col = 0;
    TSortDirection SortDirection = sdAscending;

    friend bool operator==(const TktGridSortItem&, const TktGridSortItem&) = default;
};

using TktGridSortItems = QList<TktGridSortItem>;

} // namespace zentavo
