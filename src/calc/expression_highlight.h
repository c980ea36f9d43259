// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSet>
#include <QString>
#include <QStringView>

#include <vector>

// The highlighting of expression texts: which stretch of a text is a keyword, a comment, a
// number or a string. Free of widgets, so that tests read the runs directly.
namespace zentavo {

enum THighlightStyle : int {
    hsDefault = 0,
    hsKeyword = 1,
    hsComment = 2, // { }, (* *), /* */ and // to the end of the line
    hsNumber = 3,
    hsString = 4, // between single quotes, two quotes standing for one
};

struct THighlightRun {
    int Start = 0;  // UTF-16 offset in the text
    int Length = 0; // UTF-16 units
    THighlightStyle Style = hsDefault;

    friend bool operator==(const THighlightRun&, const THighlightRun&) = default;
};

// The set of keywords of a comma-separated text, in lower case; empty items are skipped.
QSet<QString> highlightKeywords(const QString& commaText);

// The runs of the text, in order and without gaps, adjacent runs of one style merged. Keywords
// (the set in lower case) match without regard to case; an unterminated comment or string runs
// to the end of the text (a string to the end of its line). Never fails.
std::vector<THighlightRun> highlightRuns(QStringView text, const QSet<QString>& keywords);

} // namespace zentavo
