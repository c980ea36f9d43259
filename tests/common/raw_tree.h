// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>

// Files by the bytes of their names, as the file system holds them: names that are not UTF-8 or
// that hold line breaks are written and read back without any decoding on the way.
namespace zentavo::test {

inline QByteArray rawPath(const QString& folder, const QByteArray& name) {
    return folder.toUtf8() + '/' + name;
}

// Writes the content to the relative byte path below folder, creating the folders on the way.
// False when any step fails.
inline bool writeRaw(const QString& folder, const QByteArray& relative, const QByteArray& content) {
    QByteArray path = folder.toUtf8();
    const QList<QByteArray> parts = relative.split('/');
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        path += '/' + parts[i];
        ::mkdir(path.constData(), 0777);
    }
    path += '/' + parts.last();
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, content.constData(), size_t(content.size())) == content.size();
    return ::close(fd) == 0 && ok;
}

// Every entry below the folder by its relative byte path: a file with its content, a folder
// (its path ending in "/") and anything else with an empty value.
inline void rawTreeInto(const QByteArray& root, const QByteArray& prefix,
                        std::map<QByteArray, QByteArray>& tree) {
    DIR* dir = ::opendir(QByteArray(root + prefix).constData());
    if (!dir)
        return;
    while (const dirent* e = ::readdir(dir)) {
        const QByteArray name(e->d_name);
        if (name == "." || name == "..")
            continue;
        const QByteArray relative = prefix + name;
        struct stat st;
        if (::lstat(QByteArray(root + relative).constData(), &st) != 0)
            continue;
        if (S_ISDIR(st.st_mode)) {
            tree[relative + '/'] = QByteArray();
            rawTreeInto(root, relative + '/', tree);
        } else if (S_ISREG(st.st_mode)) {
            QByteArray content;
            const int fd = ::open(QByteArray(root + relative).constData(), O_RDONLY | O_CLOEXEC);
            char buffer[4096];
            ssize_t n;
            while (fd >= 0 && (n = ::read(fd, buffer, sizeof buffer)) > 0)
                content.append(buffer, n);
            if (fd >= 0)
                ::close(fd);
            tree[relative] = content;
        } else {
            tree[relative] = QByteArray();
        }
    }
    ::closedir(dir);
}

inline std::map<QByteArray, QByteArray> rawTree(const QString& folder) {
    std::map<QByteArray, QByteArray> tree;
    rawTreeInto(folder.toUtf8() + '/', QByteArray(), tree);
    return tree;
}

} // namespace zentavo::test
