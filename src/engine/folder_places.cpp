// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/folder_places.h"

#include "platform/paths.h"

#include <QHash>

namespace zentavo {

namespace {

// The trailing delimiter is dropped first, so that "/x/docs/" yields the last component "docs" and
// not an empty name.
QString folderName(const QString& folder) {
    return platform::extractFileName(platform::excludeTrailingDelimiter(folder));
}

} // namespace

TFolderPlace loneFolderPlace(const QString& path) {
    return {1, 1, folderName(platform::extractFilePath(path))};
}

TFolderPlaces::TFolderPlaces(const QStringList& files) {
    // Where the platform compares paths without case, keys are case-folded, so "/A/" and "/a/"
    // count as one folder.
    const bool exact = platform::pathCaseSensitivity() == Qt::CaseSensitive;
    QHash<QString, int> byFolder;
    m_files.reserve(size_t(files.size()));
    for (const QString& path : files) {
        const QString folder = platform::extractFilePath(path);
        const QString key = exact ? folder : folder.toCaseFolded();
        // A result of -1 marks a folder not met yet. It gets the next index and a count of 0.
        int index = byFolder.value(key, -1);
        if (index < 0) {
            index = int(m_folders.size());
            byFolder.insert(key, index);
            m_folders.push_back({0, folderName(folder)});
        }
        // The folder's count is raised, and the new count becomes the file's number. The list a/1,
        // b/1, a/2 gives the numbers 1, 1 and 2, with a counting 2 files and b counting 1.
        m_files.push_back({++m_folders[size_t(index)].Count, index});
    }
}

TFolderPlace TFolderPlaces::Place(int fileIndex, const QString& path) const {
    // This also covers the default-built object, whose m_files is empty.
    if (fileIndex < 0 || size_t(fileIndex) >= m_files.size())
        return loneFolderPlace(path);
    const File& file = m_files[size_t(fileIndex)];
    const Folder& folder = m_folders[size_t(file.Folder)];
    return {file.Number, folder.Count, folder.Name};
}

} // namespace zentavo
