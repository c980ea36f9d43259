// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/existence_check.h"
#include "platform/existing_paths.h"

#include "platform/file_name.h"
#include "platform/file_ops.h"

#include "common/temp_dir.h"

#include <gtest/gtest.h>

#include <QDir>

#include <set>

#include <fcntl.h>
#include <unistd.h>

namespace zentavo::platform {
namespace {

// The same answers as pathExists, whether each folder is looked up path by path or listed (the
// second round adds enough missing names to every folder that it is listed), and from a check
// that keeps the last folder open, asked twice over so that it meets each folder anew and again.
TEST(ExistingPaths, AnswerAsLookingEachPathUp) {
    TestDir dir;
    const QString root = dir.path() + u'/';
    dir.write(QStringLiteral("photo.jpg"), "x");
    QDir(root).mkdir(QStringLiteral("sub"));
    dir.write(QStringLiteral("sub/inner.jpg"), "x");
    ASSERT_EQ(::symlink("nowhere", encodeFileName(QString(root + "dangling")).constData()), 0);
    ASSERT_EQ(::symlink("sub", encodeFileName(QString(root + "folder-link")).constData()), 0);
    const QString oddBytes = decodeFileName("caf\xe9.jpg");
    const int fd =
        ::open(encodeFileName(QString(root + oddBytes)).constData(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(fd, 0);
    ::close(fd);

    const struct {
        QString path;
        bool exists;
    } cases[] = {
        {root + "photo.jpg", true},
        {root + "PHOTO.JPG", false}, // names differ by case
        {root + "photo.jpg.bak", false},
        {root + "dangling", true}, // a link counts, not where it points
        {root + "folder-link", true},
        {root + "sub", true}, // a folder is an entry too
        {root + "sub/", true},
        {root + "photo.jpg/", false},
        {root + ".", true},
        {root + "..", true},
        {root + "sub/inner.jpg", true},
        {root + "folder-link/inner.jpg", true},
        {root + "missing/inner.jpg", false},
        {root + "photo.jpg/inner.jpg", false}, // a file is no folder
        {root + "dangling/inner.jpg", false},
        {root + oddBytes, true},
        {root + decodeFileName("caf\xc3\xa9.jpg"), false}, // the same text in other bytes
        {root + QString(300, u'a'), false},
        {root + QStringLiteral("photo.jpg") + QChar(0) + "x", false}, // names no file
        {root + QStringLiteral("sub") + QChar(0) + "/inner.jpg", false},
        {root + QChar(0xD800) + "photo.jpg", false},
        {QString(), false},
    };
    std::vector<QString> paths;
    for (const auto& c : cases) {
        ASSERT_EQ(pathExists(c.path), c.exists) << qPrintable(c.path);
        paths.push_back(c.path);
    }
    ExistenceCheck check;
    for (int round = 0; round < 2; ++round)
        for (const auto& c : cases)
            ASSERT_EQ(check.exists(c.path), c.exists) << qPrintable(c.path);
    for (const bool listed : {false, true}) {
        std::vector<QString> asked = paths;
        if (listed) {
            std::set<QString> folders;
            for (const QString& path : paths)
                folders.insert(path.left(path.lastIndexOf(u'/') + 1));
            for (const QString& folder : folders) {
                if (!folder.isEmpty())
                    for (int i = 0; i < 40; ++i)
                        asked.push_back(folder + QStringLiteral("missing-%1").arg(i));
            }
        }
        const std::vector<char> exists = pathsExist(asked);
        ASSERT_EQ(exists.size(), asked.size());
        for (size_t i = 0; i < asked.size(); ++i)
            EXPECT_EQ(bool(exists[i]), i < paths.size() && cases[i].exists)
                << qPrintable(asked[i]) << (listed ? " (listed)" : "");
    }
    EXPECT_TRUE(pathsExist(paths, [] { return true; }).empty());
}

} // namespace
} // namespace zentavo::platform
