#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

// The list transformations behind the project's edit commands, as free functions so that each
// runs in one pass over lists of 100,000 entries.
namespace zentavo {

// The list as one text: every entry followed by CR LF; the empty list gives the empty text.
QString joinListText(const QStringList& list);

// Splits a text at CR LF, CR or LF; a final line break adds no empty entry, the empty text
// gives no entry.
QStringList splitListText(QStringView text);

// For each of the lines in order, deletes the first entry of the list equal to it without
// regard to letter case, if there is one. Lines that match nothing are ignored.
void removeFirstMatchesIgnoringCase(QStringList& list, const QStringList& lines);

// A line and its 0-based position, from an entry of the form position, "=", line.
struct PositionedLine {
    qsizetype position = 0;
    QString line;
};

// Parses entries "position=line" and orders them by ascending position (stable). Throws
// ProjectError naming the entry when a position is not a non-negative decimal number or occurs
// twice.
std::vector<PositionedLine> parsePositionedLines(const QStringList& entries);

// Deletes the entries at the (ascending, distinct) positions in one pass. Throws ProjectError,
// leaving the list as it was, when a position is outside the list.
void removeAtPositions(QStringList& list, const std::vector<PositionedLine>& lines);

// Inserts each line at its position, from the lowest position up, in one pass; the inverse of
// removeAtPositions. Throws ProjectError, leaving the list as it was, when a position lies
// beyond the end the list has at that point.
void insertAtPositions(QStringList& list, const std::vector<PositionedLine>& lines);

} // namespace zentavo
