// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/paths.h"
#include "project/list_edits.h"
#include "project/project_error.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace zentavo;

// Each CRLF, lone CR or lone LF ends an entry, and a final break adds no empty entry. joined is
// true only when joinListText, which ends every entry with CRLF, would rebuild the text: "a" lacks
// the last break, "a\n\nb\n" uses LF, and "a\n\r" is LF then CR, two breaks.
TEST(ListText, SplitsAtEveryLineBreakWithoutATrailingEmptyEntry) {
    const struct {
        QString text;
        QStringList list;
        bool joined; // joining the list gives the text back
    } cases[] = {
        {QString(), {}, true},
        {"a", {"a"}, false},
        {"a\r\n", {"a"}, true},
        {"a\r\nb", {"a", "b"}, false},
        {"a\rb\nc\r\n", {"a", "b", "c"}, false},
        {"\r\n", {""}, true},
        {"a\r\n\r\nb\r\n", {"a", "", "b"}, true},
        {"a\n\nb\n", {"a", "", "b"}, false},
        {"a\n\r", {"a", ""}, false},
        {"a\r\r\n", {"a", ""}, false},
    };
    for (const auto& c : cases) {
        // Starts opposite to the expected value, so the test passes only if splitListText writes
        // it.
        bool joined = !c.joined;
        EXPECT_EQ(splitListText(c.text, &joined), c.list) << c.text.toStdString();
        EXPECT_EQ(joined, c.joined) << c.text.toStdString();
    }
    EXPECT_EQ(joinListText({"a", "", "b"}), "a\r\n\r\nb\r\n");
    EXPECT_EQ(joinListText({}), "");
}

// The one-pass removal must match deleting the first equal entry once per line, in order, by
// the platform's rule for entries.
TEST(ListEdits, RemovingFirstMatchesEqualsTheOneByOneDefinition) {
    QRandomGenerator random(7);
    // Case and accent variants test which strings samePath counts as equal.
    const QStringList pool = {"a", "A", "b", "B", "\u00e9", "\u00c9", "c"};
    for (int round = 0; round < 200; ++round) {
        QStringList list, lines;
        for (int i = random.bounded(12); i > 0; --i) {
            list.append(pool[random.bounded(pool.size())]);
        }
        for (int i = random.bounded(6); i > 0; --i) {
            lines.append(pool[random.bounded(pool.size())]);
        }
        // Undo of an append meets the lines as the list's own tail, string for string, or as the
        // whole list when it was empty.
        if (round % 3 == 0) {
            list.append(lines);
        } else if (round % 3 == 1 && list.size() < 4) {
            list = lines;
        }
        // The reference removes, for each line in order, the first entry samePath calls equal, and
        // skips lines that match nothing.
        QStringList expected = list;
        for (const QString& line : lines) {
            for (qsizetype k = 0; k < expected.size(); ++k) {
                if (platform::samePath(expected[k], line)) {
                    expected.removeAt(k);
                    break;
                }
            }
        }
        removeFirstMatches(list, lines);
        ASSERT_EQ(list, expected);
    }
}

TEST(ListEdits, RemovingAndInsertingAtPositionsAreInverse) {
    QStringList list;
    for (int i = 0; i < 12; ++i) {
        list.append(QString::number(i));
    }
    const QStringList original = list;
    // parsePositionedLines orders lines by position whatever the input order, as front and back
    // show.
    const auto lines = parsePositionedLines({"11=11", "8=8", "10=10", "0=0", "9=9"});
    ASSERT_EQ(lines.front().position, 0);
    ASSERT_EQ(lines.back().position, 11);
    // Removing positions 0, 8, 9, 10 and 11 from "0" to "11" leaves "1" to "7"; inserting at the
    // same positions restores the rest.
    removeAtPositions(list, lines);
    EXPECT_EQ(list, QStringList({"1", "2", "3", "4", "5", "6", "7"}));
    insertAtPositions(list, lines);
    EXPECT_EQ(list, original);
    // list began as a copy sharing original's data, so writing through list must leave original's
    // 12 entries untouched.
    EXPECT_EQ(original.size(), 12) << "the shared copy is not written into";
}

// Random removals and insertions at scattered positions and in blocks give what removing and
// inserting the entries one by one gives.
TEST(ListEdits, RemovalsAndInsertionsAtPositionsMatchOneByOne) {
    QRandomGenerator random(11);
    for (int round = 0; round < 300; ++round) {
        QStringList list;
        // 1 to 59 entries, each up to three copies of one letter, so equal entries are common.
        for (int i = random.bounded(1, 60); i > 0; --i) {
            list.append(QString(random.bounded(4), QChar(u'a' + random.bounded(26))));
        }
        const bool blocks = round % 3 == 0;
        const qsizetype first = random.bounded(list.size());
        // last lies between first and the final index; bounded(1) gives 0 when first is already
        // the final index.
        const qsizetype last = first + random.bounded(list.size() - first);
        QStringList entries;
        for (qsizetype i = 0; i < list.size(); ++i) {
            const bool chosen =
                blocks ? (i >= first && i <= last) || i == list.size() - 1 : random.bounded(3) == 0;
            if (chosen) {
                entries.append(QString::number(i) + '=' + QString(random.bounded(3), u'z'));
            }
        }
        const auto lines = parsePositionedLines(entries);
        QStringList expected = list;
        // The reference removes from the highest position down, so each removal leaves the lower
        // positions in place.
        for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
            expected.removeAt(line->position);
        }
        removeAtPositions(list, lines);
        ASSERT_EQ(list, expected);
        for (const PositionedLine& line : lines) {
            // Insertion in ascending order makes each position an index into the list as it
            // finally stands.
            expected.insert(line.position, line.line);
        }
        insertAtPositions(list, lines);
        ASSERT_EQ(list, expected);
    }
}

// Results are sorted by position and keep in entry the index of the entry each came from. Of
// several duplicates the smallest is named, whatever the order of entries: 2 before 4, and 9
// before 90000.
TEST(ListEdits, PositionsAreOrderedWhetherDenseOrSparse) {
    const struct {
        QStringList entries;
        std::vector<qsizetype> positions; // empty: the error below
        const char* error;
    } cases[] = {
        {{"3=d", "0=a", "2=c"}, {0, 2, 3}, nullptr},
        {{"900000=z", "7=h", "5000=q"}, {7, 5000, 900000}, nullptr},
        // Long runs of leading zeros, on both sides of the digits a quick read takes.
        {{"0000000000000000003=d", "000000000000000002=c", "01=b"}, {1, 2, 3}, nullptr},
        {{"4=a", "2=b", "4=c", "2=d"}, {}, "Position 2 is given twice in the list"},
        {{"90000=a", "9=b", "90000=c", "9=d"}, {}, "Position 9 is given twice in the list"},
        {{"1=a", "x=b", "1=c"}, {}, "Invalid list entry 'x=b': expected position=line"},
    };
    for (const auto& c : cases) {
        const std::string label = c.entries.join(',').toStdString();
        if (c.error) {
            try {
                parseEntryPositions(c.entries);
                ADD_FAILURE() << label;
            } catch (const ProjectError& e) {
                EXPECT_EQ(e.message(), c.error) << label;
            }
            continue;
        }
        std::vector<qsizetype> positions;
        for (const EntryPosition& p : parseEntryPositions(c.entries)) {
            positions.push_back(p.position);
            // Each result must point back to an entry whose text before '=' is its position.
            EXPECT_EQ(c.entries[p.entry].section('=', 0, 0).toLongLong(), p.position) << label;
        }
        EXPECT_EQ(positions, c.positions) << label;
    }
}

TEST(ListEdits, BadPositionsChangeNothing) {
    // Refused are a position that is not a number, an empty position, a negative one, an entry
    // without '=', a duplicate, and a number too large for 64 bits.
    for (const QStringList& entries :
         {QStringList{"x=a"}, QStringList{"=a"}, QStringList{"-1=a"}, QStringList{"a"},
          QStringList{"1=a", "1=b"}, QStringList{"99999999999999999999=a"}}) {
        EXPECT_THROW(parsePositionedLines(entries), ProjectError)
            << entries.join(',').toStdString();
    }
    QStringList list{"a", "b"};
    auto outside = parsePositionedLines({"0=x", "2=c"});
    // Position 2 is past the end of a two-entry list, so removal throws without removing position
    // 0, and the lines are left as they were.
    EXPECT_THROW(removeAtPositions(list, outside), ProjectError);
    EXPECT_EQ(outside.front().line, "x");
    auto beyond = parsePositionedLines({"3=c"});
    // Insertion positions run from 0 to the list's size, here 2, so 3 is refused.
    EXPECT_THROW(insertAtPositions(list, beyond), ProjectError);
    EXPECT_EQ(beyond.front().line, "c");
    // Both failures left the list as it was.
    EXPECT_EQ(list, QStringList({"a", "b"}));
    // "=" inside the line belongs to the line.
    EXPECT_EQ(parsePositionedLines({"0=a=b"}).front().line, "a=b");
}
