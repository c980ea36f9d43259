// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// Where each file of a list stands among the files of its own folder: the numbers behind
// <FOLDER_FILENO>, <FOLDER_FILECOUNT> and <FOLDER_NAME>, so that each folder can be numbered
// from 1 when the files of several folders are renamed at once.
namespace zentavo {

struct TFolderPlace {
    int FileNumber = 1; // the file's position among the list's files of its folder, from 1
    int FileCount = 1;  // how many files of the list are in that folder
    QString FolderName; // the name of the folder itself, without its path ("" for the root)
};

// The folder of a path as the place of a file that is the only one of its folder: 1 of 1.
TFolderPlace loneFolderPlace(const QString& path);

class TFolderPlaces {
public:
    // No list read: every file is the only one of its folder.
    TFolderPlaces() = default;
    // Reads the list in one pass. Folders are told apart by their whole path, compared by the
    // platform's rule for paths, so two folders of the same name in different places count
    // apart. Never fails.
    explicit TFolderPlaces(const QStringList& files);

    // The place of the file at the 0-based position of the list read; a position outside it (or
    // no list read) gives loneFolderPlace of the path.
    TFolderPlace Place(int fileIndex, const QString& path) const;

private:
    struct Folder {
        int Count = 0;
        QString Name;
    };
    struct File {
        int Number = 0;
        int Folder = 0; // index in m_folders
    };
    std::vector<File> m_files;
    std::vector<Folder> m_folders;
};

} // namespace zentavo
