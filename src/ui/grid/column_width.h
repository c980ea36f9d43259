// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The arithmetic of automatic column widths, apart from measuring texts.
namespace zentavo::ui {

// Room a caption needs beyond its text when it shows a sort mark.
inline constexpr int kSortMarkWidth = 12;

// What one data text asks of its column: its width plus 8, but at most the client width less 8,
// so that one very long text cannot make a column wider than the view.
constexpr int dataTextExtent(int textWidth, int clientWidth) {
    return textWidth + 8 < clientWidth - 8 ? textWidth + 8 : clientWidth - 8;
}

// The width a column is given: the widest of its caption (sort mark room included) and its data
// extents, plus 6, but at most the screen width less 10 (and never below 1).
constexpr int autoColumnWidth(int captionWidth, int widestDataExtent, int screenWidth) {
    const int widest = (captionWidth > widestDataExtent ? captionWidth : widestDataExtent) + 6;
    const int capped = widest < screenWidth - 10 ? widest : screenWidth - 10;
    return capped < 1 ? 1 : capped;
}

} // namespace zentavo::ui
