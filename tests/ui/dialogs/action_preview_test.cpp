// SPDX-License-Identifier: GPL-3.0-or-later
// The previews of action lists: one file through the engine's name computation, as texts of the
// whole file name, stopping at the first error.
#include "engine/action_preview.h"
#include "grid/print_qt.h"

#include <gtest/gtest.h>

namespace zentavo {
namespace {

QStringList texts(const QList<TPreviewCell>& cells) {
    QStringList result;
    for (const TPreviewCell& cell : cells)
        result.append(!cell.Reached          ? QStringLiteral("-")
                      : cell.Error.isEmpty() ? cell.Text
                                             : QStringLiteral("E:") + cell.Error);
    return result;
}

TEST(ActionListPreview, ShowsTheWholeNameAfterEachAction) {
    struct Row {
        QStringList actions;
        bool extension;
        const char* file;
        QStringList expected;
    };
    const Row rows[] = {
        {{"TO_UPPER", "ADD_SUFFIX:_x;"}, false, "/p/photo.jpg", {"PHOTO.jpg", "PHOTO_x.jpg"}},
        {{"TO_LOWER", "CHANGE_EXTENSION:jpeg;"}, true, "/p/Photo.JPG", {"Photo.jpg", "Photo.jpeg"}},
        // Without an extension no dot follows the name; the extension list always shows one.
        {{"ADD_PREFIX:a_;"}, false, "/p/README", {"a_README"}},
        {{"CHANGE_EXTENSION:txt;"}, true, "/p/README", {"README.txt"}},
        // A line that is no action leaves the value as it is.
        {{"NOTHING", "TO_UPPER"}, false, "/p/x.y", {"x.y", "X.y"}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(texts(actionListPreview(row.actions, row.extension, row.file)), row.expected)
            << row.file;
}

TEST(ActionListPreview, AnErrorEndsTheWalkAndLeavesTheLaterCellsEmpty) {
    const QStringList actions{"TO_UPPER", "CUT_PREFIX:abc;", "TO_LOWER", "ADD_SUFFIX:x;"};
    EXPECT_EQ(texts(actionListPreview(actions, true, "/p/a.txt")),
              (QStringList{"a.TXT", "E:'abc' is not a valid integer value", "-", "-"}));
    EXPECT_EQ(texts(actionListPreview(actions, false, QString())),
              (QStringList{"-", "-", "-", "-"}));
}

TEST(EditedActionPreview, AppliesTheActionsBeforeTheEditedOneThenIt) {
    const QStringList five{"ADD_PREFIX:1;", "ADD_PREFIX:2;", "ADD_PREFIX:3;", "ADD_PREFIX:4;",
                           "ADD_PREFIX:5;"};
    // The third of five: actions 1 and 2, then the edited one; 4 and 5 are not applied.
    EXPECT_EQ(editedActionPreview(five, 2, "ADD_SUFFIX:_e;", false, 0, "/p/n.txt").Text,
              "21n_e.txt");
    // A new action comes after all of its list; an index past the end means the same.
    EXPECT_EQ(editedActionPreview(five, 5, "TO_UPPER", true, 0, "/p/n.txt").Text, "n.54321TXT");
    EXPECT_EQ(editedActionPreview(five, 9, "ADD_SUFFIX:!;", false, 0, "/p/n").Text, "54321n!");
    // The file's position numbers it.
    EXPECT_EQ(editedActionPreview({}, 0, "USE_NUMERIC_SCHEMA:01;APPLYING:REPLACE;SEPARATOR:;",
                                  false, 6, "/p/n.txt")
                  .Text,
              "07.txt");
    const TPreviewCell failed = editedActionPreview(five, 1, "CUT_SUFFIX:x;", false, 0, "/p/n");
    EXPECT_EQ(failed.Error, "'x' is not a valid integer value");
    EXPECT_EQ(failed.Text, "");
}

} // namespace
} // namespace zentavo
