// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Whether paths exist, asked one after the other of paths that mostly share their folder: the
// folder of the last path stays open, so that the next path in it is looked up by its name
// alone, without the system walking the whole path again.
namespace zentavo::platform {

class ExistenceCheck {
public:
    ExistenceCheck() = default;
    ~ExistenceCheck();
    ExistenceCheck(const ExistenceCheck&) = delete;
    ExistenceCheck& operator=(const ExistenceCheck&) = delete;

    // As pathExists: whether anything is there, a symbolic link counting as itself. Never
    // throws.
    bool exists(const QString& path);

private:
    QString m_folder; // the folder of the last path, with its trailing slash
    int m_fd = -1;    // that folder, open; -1 when it could not be opened
};

} // namespace zentavo::platform
