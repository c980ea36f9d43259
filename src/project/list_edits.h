// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

// The list transformations behind the project's edit commands, as free functions, each one pass
// over the list (or one hash look-up per entry), so that lists of 100,000 entries edit at once.
namespace zentavo {

// The list as one text: every entry followed by CR LF; the empty list gives the empty text.
QString joinListText(const QStringList& list);

// Splits a text at CR LF, CR or LF; a final line break adds no empty entry, the empty text
// gives no entry. Sets *joined (when given) to whether joinListText of the result gives the
// text back, that is every line break is CR LF and the text is empty or ends with one.
QStringList splitListText(QStringView text, bool* joined = nullptr);

// The key under which list entries are compared by the platform's rule for list entries: the
// entry itself where letter case counts (Linux), its case-folded text where it does not. Two
// entries are equal when their keys are; a set of keys tells whether a path is listed already.
QString listEntryKey(const QString& entry);

// For each of the lines in order, deletes the first entry of the list equal to it by the
// platform's rule for list entries (exact on Linux, without regard to case on Windows), if there
// is one. Lines that match nothing are ignored.
void removeFirstMatches(QStringList& list, const QStringList& lines);

// A line and its 0-based position, from an entry of the form position, "=", line.
struct PositionedLine {
    qsizetype position = 0;
    QString line;
};

// The position an entry "position=line" names, the index of that entry and its line (everything
// after its first "="), which stays valid while the entries parsed live unchanged.
struct EntryPosition {
    qsizetype position = 0;
    qsizetype entry = 0;
    QStringView line;
};

// Parses entries "position=line" and orders them by ascending position. Throws ProjectError naming
// the entry when a position is not a non-negative decimal number, or naming the smallest position
// that occurs twice.
std::vector<EntryPosition> parseEntryPositions(const QStringList& entries);

// parseEntryPositions with each entry's line copied out. Throws as parseEntryPositions does.
std::vector<PositionedLine> parsePositionedLines(const QStringList& entries);

// Deletes the entries at the lines' (ascending, distinct) positions in one pass. Throws
// ProjectError, leaving the list as it was, when a position is outside the list.
void removeAtPositions(QStringList& list, const std::vector<PositionedLine>& lines);

// Inserts each line at its position, from the lowest position up, in one pass; the inverse of
// removeAtPositions. Throws ProjectError, leaving the list as it was, when a position lies beyond
// the end the list has at that point.
void insertAtPositions(QStringList& list, const std::vector<PositionedLine>& lines);

} // namespace zentavo
