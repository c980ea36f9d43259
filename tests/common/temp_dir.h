// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A fresh folder for one test, removed with everything in it when the test ends.
class TestDir {
public:
    TestDir();
    // Removes the folder by the bytes of its names, so that names Qt cannot decode go too.
    ~TestDir();
    TestDir(const TestDir&) = delete;
    TestDir& operator=(const TestDir&) = delete;
    QString path() const { return m_dir.path(); }
    // The full path of a name inside the folder.
    QString file(const QString& name) const;
    // Writes the bytes to a name inside the folder (creating subfolders) and returns its path.
    QString write(const QString& name, const QByteArray& bytes) const;
    QByteArray read(const QString& name) const;

private:
    QTemporaryDir m_dir;
};
