#include "project/list_edits.h"
#include "project/project_error.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace zentavo;

TEST(ListText, SplitsAtEveryLineBreakWithoutATrailingEmptyEntry) {
    const struct {
        QString text;
        QStringList list;
    } cases[] = {
        {QString(), {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r\nb", {"a", "b"}},
        {"a\rb\nc\r\n", {"a", "b", "c"}},
        {"\r\n", {""}},
        {"a\n\nb\n", {"a", "", "b"}},
        {"a\n\r", {"a", ""}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(splitListText(c.text), c.list) << c.text.toStdString();
    }
    EXPECT_EQ(joinListText({"a", "", "b"}), "a\r\n\r\nb\r\n");
    EXPECT_EQ(joinListText({}), "");
}

// The one-pass removal must match deleting the first equal entry once per line, in order.
TEST(ListEdits, RemovingFirstMatchesEqualsTheOneByOneDefinition) {
    QRandomGenerator random(7);
    const QStringList pool = {"a", "A", "b", "B", "\u00e9", "\u00c9", "c"};
    for (int round = 0; round < 200; ++round) {
        QStringList list, lines;
        for (int i = random.bounded(12); i > 0; --i) {
            list.append(pool[random.bounded(pool.size())]);
        }
        for (int i = random.bounded(6); i > 0; --i) {
            lines.append(pool[random.bounded(pool.size())]);
        }
        QStringList expected = list;
        for (const QString& line : lines) {
            for (qsizetype k = 0; k < expected.size(); ++k) {
                if (QString::compare(expected[k], line, Qt::CaseInsensitive) == 0) {
                    expected.removeAt(k);
                    break;
                }
            }
        }
        removeFirstMatchesIgnoringCase(list, lines);
        ASSERT_EQ(list, expected);
    }
}

TEST(ListEdits, RemovingAndInsertingAtPositionsAreInverse) {
    QStringList list;
    for (int i = 0; i < 12; ++i) {
        list.append(QString::number(i));
    }
    const QStringList original = list;
    const auto lines = parsePositionedLines({"11=11", "8=8", "10=10", "0=0", "9=9"});
    ASSERT_EQ(lines.front().position, 0);
    ASSERT_EQ(lines.back().position, 11);
    removeAtPositions(list, lines);
    EXPECT_EQ(list, QStringList({"1", "2", "3", "4", "5", "6", "7"}));
    insertAtPositions(list, lines);
    EXPECT_EQ(list, original);
}

TEST(ListEdits, BadPositionsChangeNothing) {
    for (const QStringList& entries :
         {QStringList{"x=a"}, QStringList{"=a"}, QStringList{"-1=a"}, QStringList{"a"},
          QStringList{"1=a", "1=b"}, QStringList{"99999999999999999999=a"}}) {
        EXPECT_THROW(parsePositionedLines(entries), ProjectError)
            << entries.join(',').toStdString();
    }
    QStringList list{"a", "b"};
    EXPECT_THROW(removeAtPositions(list, parsePositionedLines({"0=a", "2=c"})), ProjectError);
    EXPECT_THROW(insertAtPositions(list, parsePositionedLines({"3=c"})), ProjectError);
    EXPECT_EQ(list, QStringList({"a", "b"}));
    // "=" inside the line belongs to the line.
    EXPECT_EQ(parsePositionedLines({"0=a=b"}).front().line, "a=b");
}
