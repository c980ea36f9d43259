// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/name_table.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace zentavo;

// The set grows past its first room and past every doubling: each name added is found, each
// name added twice is kept once, and names that were never added (including ones that differ in
// one unit, or only in length) are not found.
TEST(NameSet, FindsExactlyTheNamesItHolds) {
    TNameSet set;
    QStringList names;
    for (int i = 0; i < 3000; ++i)
        names.append(QStringLiteral("/photos/IMG_%1.JPG").arg(i, 5, 10, QLatin1Char('0')));
    for (const QString& name : names) {
        set.insert(name);
        set.insert(name);
    }
    for (const QString& name : names)
        EXPECT_TRUE(set.contains(name)) << name.toStdString();
    for (const QString& absent :
         {QStringLiteral("/photos/IMG_03000.JPG"), QStringLiteral("/photos/img_00001.JPG"),
          QStringLiteral("/photos/IMG_00001.JP"), QString()})
        EXPECT_FALSE(set.contains(absent)) << absent.toStdString();
}

// The table answers with the first entry that took a name, as the run's holder look-up needs.
TEST(NameTable, TheFirstEntryOfANameHoldsIt) {
    const QStringList names = {"a", "b", "a", "c", "b"};
    const auto nameOf = [&](int entry) { return QStringView(names[entry]); };
    TNameTable table;
    table.reserve(size_t(names.size()));
    const std::vector<int> holders = {0, 1, 0, 3, 1};
    for (int i = 0; i < names.size(); ++i)
        EXPECT_EQ(table.add(names[i], i, nameOf), holders[size_t(i)]) << i;
    EXPECT_EQ(table.find(u"c", nameOf), 3);
    EXPECT_EQ(table.find(u"d", nameOf), -1);
    EXPECT_EQ(TNameTable().find(u"a", nameOf), -1);
}
