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

// Rebuilds `text` as joinListText(list), reusing its block when it is unshared and big enough.
void joinListTextInto(QString& text, const QStringList& list);

// Appends joinListText(lines) to `text`, growing its block only when it is too small.
void appendListText(QString& text, const QStringList& lines);

// Appends the lines to the list (an empty list shares the lines' block) and, when given, their
// joined text to `text`, which must be joinListText(list).
void appendLines(QStringList& list, const QStringList& lines, QString* text);

// Where the entry at `index` starts in joinListText(list): the lengths of the entries before it,
// each with its line break. An index past the end gives the length of the whole text.
qsizetype lineOffset(const QStringList& list, qsizetype index);

// Splits a text at CR LF, CR or LF; a final line break adds no empty entry, the empty text
// gives no entry. Sets *joined (when given) to whether joinListText of the result gives the
// text back, that is every line break is CR LF and the text is empty or ends with one.
QStringList splitListText(QStringView text, bool* joined = nullptr);

// For each of the lines in order, deletes the first entry of the list equal to it by the
// platform's rule for list entries (exact on Linux, without regard to case on Windows), if there
// is one. Lines that match nothing are ignored. A given `text`,
// which must be joinListText(list), loses the deleted entries' lines in place.
void removeFirstMatches(QStringList& list, const QStringList& lines, QString* text = nullptr);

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

// Deletes the entries at the (ascending, distinct) positions in one pass, moving each deleted
// entry into its PositionedLine (whose former line is dropped). A given `text` is rebuilt as
// joinListText(list). Throws ProjectError, leaving list, lines and text as they were, when a
// position is outside the list.
void removeAtPositions(QStringList& list, std::vector<PositionedLine>& lines,
                       QString* text = nullptr);

// Inserts each line at its position, from the lowest position up, in one pass, moving the
// lines into the list (they are left empty); the inverse of removeAtPositions. Throws
// ProjectError, leaving list and lines as they were, when a position lies beyond the end the
// list has at that point. A given `text` is rebuilt as joinListText(list).
void insertAtPositions(QStringList& list, std::vector<PositionedLine>& lines,
                       QString* text = nullptr);

} // namespace zentavo
