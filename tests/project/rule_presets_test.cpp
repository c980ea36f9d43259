// SPDX-License-Identifier: GPL-3.0-or-later
// Rule presets: saved, listed, read, renamed and deleted in the user's folder beside the presets
// installed with the program, and applied to a project as one edit.
#include "common/temp_dir.h"
#include "engine/renaming_rules.h"
#include "project/project_error.h"
#include "project/rule_presets.h"
#include "project/undo_captions.h"
#include "project/zentavo_project.h"
#include "project_error_text.h"

#include <QDateTime>
#include <QFile>
#include <gtest/gtest.h>

using namespace zentavo;

namespace {

// The fixture gives the store one user folder and one installed folder, both under a temporary
// directory. names() marks installed presets with * and unreadable ones with !, so a single list
// comparison checks order, origin and readability.
struct Presets {
    TestDir dir;
    // dir is declared before store, so it is built first and dir.file can be used here.
    TPresetStore store{dir.file("user/presets"), {dir.file("installed")}};

    QStringList names() const {
        QStringList list;
        for (const TPresetEntry& entry : store.List())
            list.append(entry.Name + (entry.Installed ? "*" : "") +
                        (entry.Error.isEmpty() ? "" : "!"));
        return list;
    }
};

// Two filename actions, no extension actions, and Renaming true. The %3B in the second action is
// kept as plain text and comes back unchanged.
const TPresetRules kRules{{"TO_UPPER", "ADD_PREFIX:a;b%3B;"}, {}, true};

} // namespace

// presetNameRefusal returns an empty string for a name it accepts and the message otherwise. Dots
// inside a name, parentheses and characters outside ASCII are accepted.
TEST(RulePresets, NamesThatWouldLeaveTheFolderOrHideAreRefused) {
    for (const char* good : {"Photos by date", "Musik – Titel", "a.b", "x(1)"})
        EXPECT_EQ(presetNameRefusal(QString::fromUtf8(good)), "") << good;
    const struct {
        const char* name;
        const char* refusal;
    } bad[] = {
        {"", "A preset needs a name."},
        {"../x", "A preset name may not begin with a dot or a blank, nor end with a blank."},
        {"..", "A preset name may not begin with a dot or a blank, nor end with a blank."},
        {" x", "A preset name may not begin with a dot or a blank, nor end with a blank."},
        {"a/b", "A preset name may not hold the character '/'."},
        {"a\\b", "A preset name may not hold the character '\\'."},
        {"a\nb", "A preset name may not hold the character '\\x0a'."},
        {"a?", "A preset name may not hold the character '?'."},
    };
    for (const auto& b : bad)
        EXPECT_EQ(presetNameRefusal(QString::fromUtf8(b.name)), b.refusal) << b.name;
    // A name of 121 characters is refused for its length.
    EXPECT_NE(presetNameRefusal(QString(121, 'x')), "");
    EXPECT_NE(presetNameRefusal(QString(QChar(0xDC80))), ""); // a lone surrogate names no file
    Presets p;
    // Save and Load check the name first and throw the same message as presetNameRefusal. The
    // check below confirms that nothing was written outside the user folder.
    EXPECT_EQ(projectErrorOf([&] { p.store.Save("../escape", kRules); }),
              "A preset name may not begin with a dot or a blank, nor end with a blank.");
    EXPECT_EQ(projectErrorOf([&] { p.store.Load("sub/x"); }),
              "A preset name may not hold the character '/'.");
    EXPECT_FALSE(QFile::exists(p.dir.file("user/escape.zvp")));
}

// A preset is a project file without files that reads back to the same rules.
TEST(RulePresets, SavedRulesReadBackAndOpenAsAProject) {
    Presets p;
    // A preset is saved as <name>.zvp in the user folder, which is why the project load below can
    // open it directly.
    p.store.Save("Tidy", kRules);
    const TPresetRules read = p.store.Load("Tidy");
    EXPECT_EQ(read.FilenameActions, kRules.FilenameActions);
    EXPECT_TRUE(read.ExtensionActions.isEmpty());
    EXPECT_TRUE(read.Renaming);
    TZentavoProject project;
    project.LoadFromFile(p.dir.file("user/presets/Tidy.zvp"));
    EXPECT_TRUE(project.FileList().isEmpty());
    EXPECT_EQ(project.FilenameActionList(), kRules.FilenameActions);

    // Saving again replaces it.
    p.store.Save("Tidy", {{"TO_LOWER"}, {"TO_LOWER"}, false});
    EXPECT_EQ(p.store.Load("Tidy").ExtensionActions, QStringList{"TO_LOWER"});
    EXPECT_EQ(p.names(), QStringList{"Tidy"});
}

// The user's presets come first, in natural order; an installed preset of the same name gives
// way to the user's; unreadable files are listed with their error and never read half.
TEST(RulePresets, ListingPutsTheUsersFirstAndNamesWhatCannotBeRead) {
    Presets p;
    // Saved in the order b10, b9, A, yet listed as A, b9, b10. The order is natural, so 9 comes
    // before 10, and does not follow the order of saving.
    for (const char* name : {"b10", "b9", "A"})
        p.store.Save(QString::fromLatin1(name), kRules);
    p.dir.write("installed/A.zvp", "object TZentavoProject\r\nend\r\n");
    p.dir.write("installed/Shipped.zvp",
                "object TZentavoProject\r\n  FilenameActions = 'TO_LOWER'#13#10\r\nend\r\n");
    p.dir.write("user/presets/broken.zvp", "object TZentavoProject\r\n  Files = 'x");
    // Only .zvp files whose names do not start with a dot are listed, so notes.txt and .hidden.zvp
    // never show up.
    p.dir.write("user/presets/notes.txt", "not a preset");
    p.dir.write("user/presets/.hidden.zvp", "object TZentavoProject\r\nend\r\n");
    // One byte over kMaxPresetSize makes the file unreadable because of its size, whatever its
    // content.
    p.dir.write("user/presets/huge.zvp", QByteArray(kMaxPresetSize + 1, ' '));
    // The installed A gives way to the user's A, so no "A*" appears. Unreadable user presets stay
    // in the list with their error, and installed presets come after all of the user's.
    EXPECT_EQ(p.names(), QStringList({"A", "b9", "b10", "broken!", "huge!", "Shipped*"}));
    const auto entries = p.store.List();
    // entries[4] is huge and entries[3] is broken, following the order checked just above.
    EXPECT_EQ(entries[4].Error, QStringLiteral("The preset 'huge' cannot be read: it is larger "
                                               "than %1 bytes")
                                    .arg(kMaxPresetSize));
    EXPECT_TRUE(entries[3].Error.startsWith("The preset 'broken' cannot be read: "))
        << entries[3].Error.toStdString();
    // Loading an unreadable preset throws exactly the error the listing reported.
    EXPECT_EQ(projectErrorOf([&] { p.store.Load("broken"); }), entries[3].Error.toStdString());
    EXPECT_EQ(p.store.Load("Shipped").FilenameActions, QStringList{"TO_LOWER"});
    // A is read from the user's file, which has kRules' actions, and not from the installed file,
    // which has none.
    EXPECT_EQ(p.store.Load("A").FilenameActions, kRules.FilenameActions);
    EXPECT_EQ(projectErrorOf([&] { p.store.Load("missing"); }),
              "There is no preset named 'missing'.");

    // Folders that do not exist give an empty list, not an error.
    TPresetStore nowhere(p.dir.file("none"), {p.dir.file("none2")});
    EXPECT_TRUE(nowhere.List().empty());
}

// Renaming onto an existing name and renaming to a refused name both fail. Installed presets can
// be neither renamed nor removed. UserPresetExists is false for a preset that is only installed.
TEST(RulePresets, RenameAndDeleteTouchOnlyTheUsersPresets) {
    Presets p;
    p.store.Save("one", kRules);
    p.store.Save("two", kRules);
    p.dir.write("installed/Shipped.zvp", "object TZentavoProject\r\nend\r\n");
    p.store.Rename("one", "uno");
    EXPECT_EQ(p.names(), QStringList({"two", "uno", "Shipped*"}));
    EXPECT_EQ(projectErrorOf([&] { p.store.Rename("uno", "two"); }),
              "A preset named 'two' already exists.");
    EXPECT_EQ(projectErrorOf([&] { p.store.Rename("uno", "a/b"); }),
              "A preset name may not hold the character '/'.");
    EXPECT_EQ(projectErrorOf([&] { p.store.Rename("Shipped", "mine"); }),
              "The preset 'Shipped' is installed with the program and cannot be changed.");
    EXPECT_EQ(projectErrorOf([&] { p.store.Remove("Shipped"); }),
              "The preset 'Shipped' is installed with the program and cannot be changed.");
    EXPECT_EQ(projectErrorOf([&] { p.store.Remove("gone"); }), "There is no preset named 'gone'.");
    p.store.Remove("two");
    EXPECT_EQ(p.names(), QStringList({"uno", "Shipped*"}));
    EXPECT_TRUE(p.store.UserPresetExists("uno"));
    EXPECT_FALSE(p.store.UserPresetExists("Shipped"));
}

// Both lists (an empty one too) and the main action change in one edit, undone and redone whole.
TEST(RulePresets, ApplyingRulesIsOneEdit) {
    TZentavoProject project;
    project.SetActions({"TO_LOWER", "CUT_PREFIX:1;"});
    project.SetExtActions({"TO_UPPER"});
    const auto before = project.UndoRedoManager().UndoList().size();
    project.ApplyRules(kRules.FilenameActions, {}, true);
    EXPECT_EQ(project.FilenameActionList(), kRules.FilenameActions);
    EXPECT_TRUE(project.ExtensionActionList().isEmpty());
    EXPECT_TRUE(project.Renaming());
    EXPECT_EQ(project.UndoRedoManager().UndoList().size(), before + 1);
    EXPECT_EQ(undoCaption(project), "Undo (Apply Preset)");
    project.Undo();
    EXPECT_EQ(project.FilenameActionList(), QStringList({"TO_LOWER", "CUT_PREFIX:1;"}));
    EXPECT_EQ(project.ExtensionActionList(), QStringList{"TO_UPPER"});
    EXPECT_FALSE(project.Renaming());
    project.Redo();
    EXPECT_EQ(project.FilenameActionList(), kRules.FilenameActions);
    EXPECT_TRUE(project.ExtensionActionList().isEmpty());
    EXPECT_TRUE(project.Renaming());
    // The project's text follows the lists, as a save writes them.
    EXPECT_FALSE(project.ComponentText().contains("ExtensionActions"));
}

// The presets that come with the program read back and name files as they promise.
TEST(RulePresets, TheInstalledPresetsNameFiles) {
    TestDir dir;
    // The user folder does not exist, so only the presets shipped in the source tree's
    // data/presets, found through ZENTAVO_SOURCE_DIR, are listed.
    const TPresetStore store(dir.file("none"),
                             {qEnvironmentVariable("ZENTAVO_SOURCE_DIR") + "/data/presets"});
    QStringList names;
    for (const TPresetEntry& entry : store.List()) {
        EXPECT_EQ(entry.Error, "") << entry.Name.toStdString();
        EXPECT_TRUE(entry.Installed);
        names.append(entry.Name);
    }
    EXPECT_EQ(names,
              QStringList({"Music by track and title", "Photos by date taken", "Tidy up names"}));
    // The photo has no Exif data, so its modification time is set here. The date preset must then
    // fall back to it, as the row comment says.
    const QString photo = dir.write("My Photo 1.JPG", "no Exif here");
    QFile file(photo);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2024, 6, 1), QTime(14, 3, 22)),
                                 QFileDevice::FileModificationTime));
    file.close();
    // An ID3v1 tag: title, artist, album, year, comment, then track 7 and a genre.
    QByteArray tag("TAG");
    // An ID3v1 tag is 128 bytes: "TAG", 30 bytes of title, 30 of artist, 30 of album, 4 of year
    // and 28 of comment, then 3 more bytes. Each text field is padded with zero bytes.
    for (const auto& [text, size] : {std::pair{"Intro/Outro", 30}, std::pair{"Band", 30},
                                     std::pair{"", 30}, std::pair{"1999", 4}, std::pair{"", 28}})
        tag += QByteArray(text).leftJustified(size, '\0');
    // A zero byte followed by the track byte is the ID3v1.1 way of giving a track number, here 7.
    // The last byte is the genre.
    tag += QByteArray("\0\x07\x11", 3);
    // The tag sits in the last 128 bytes, after 128 bytes of zeros. The slash in the title must
    // not end up in the new name, so the expected name has Intro-Outro.
    const QString song = dir.write("Track.MP3", QByteArray(128, '\0') + tag);
    const struct {
        const char* preset;
        const QString& file;
        const char* newName;
    } rows[] = {{"Tidy up names", photo, "My_Photo_1.jpg"},
                // Without a date taken, the modified date stands in.
                {"Photos by date taken", photo, "2024-06-01 14-03-22.jpg"},
                {"Music by track and title", song, "07 - Intro-Outro.mp3"}};
    for (const auto& row : rows) {
        const TPresetRules rules = store.Load(QString::fromLatin1(row.preset));
        EXPECT_TRUE(rules.Renaming);
        // The filename and extension actions of each preset are turned into rules, and a name is
        // computed for file index 0. The expected names show that the extension is lowercased.
        const TRenamingRules renaming(rules.FilenameActions, rules.ExtensionActions, true);
        const TNewName name = renaming.ComputeNewName(0, row.file);
        EXPECT_EQ(name.Error.toStdString(), "") << row.preset;
        EXPECT_EQ(name.NewFileName, row.newName) << row.preset;
    }
}
