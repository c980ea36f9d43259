// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/export_table.h"
#include "grid/export_types.h"

#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>

// Shared data of the export tests: a small file list and a readable byte comparison.
namespace grid_test {

// Two files: one with a comma in its path and full dates, one with a quote, a tab, a line break
// and empty cells.
inline zentavo::TExportTable smallFileList() {
    using namespace zentavo;
    TExportTable table(exportFieldsFor(egkFileList));
    table.AppendValues({QStringLiteral("/photos/a,b.jpg"),
                        QDateTime(QDate(2024, 4, 9), QTime(13, 45, 10)), QStringLiteral("jpg"),
                        1234.0, QDateTime(QDate(2024, 2, 1), QTime(0, 0))});
    table.AppendValues(
        {QStringLiteral("say \"hi\"\tx\r\ny;z"), QVariant(), QStringLiteral(""), 0.5, QVariant()});
    return table;
}

inline zentavo::TExportFont testFont() {
    return {QStringLiteral("Segoe UI"), 9, false, false, false, false, 0};
}

// Where two byte strings first differ, with a little context, or "" when they are equal.
inline std::string firstDifference(const QByteArray& actual, const QByteArray& expected) {
    if (actual == expected)
        return {};
    qsizetype at = 0;
    while (at < actual.size() && at < expected.size() && actual[at] == expected[at])
        ++at;
    const qsizetype from = std::max<qsizetype>(0, at - 20);
    return "first difference at byte " + std::to_string(at) + "\n  actual:   ..." +
           actual.mid(from, 60).toStdString() + "\n  expected: ..." +
           expected.mid(from, 60).toStdString();
}

} // namespace grid_test

#define EXPECT_SAME_BYTES(actual, expected)                                                        \
    EXPECT_EQ(grid_test::firstDifference((actual), (expected)), std::string())
