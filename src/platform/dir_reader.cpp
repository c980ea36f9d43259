#include "platform/dir_reader.h"

#include <QFile>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace zentavo::platform {

struct DirHandle {
    DIR* dir;
};

DirReader::DirReader(const QString& folder) {
    if (folder.isEmpty())
        return;
    DIR* dir = opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return;
    struct stat st;
    if (fstat(dirfd(dir), &st) != 0) {
        closedir(dir);
        return;
    }
    m_dir = new DirHandle{dir};
    m_id = {static_cast<quint64>(st.st_dev), static_cast<quint64>(st.st_ino)};
}

DirReader::~DirReader() {
    close();
}

void DirReader::close() {
    if (!m_dir)
        return;
    closedir(m_dir->dir);
    delete m_dir;
    m_dir = nullptr;
}

int DirReader::fd() const {
    return m_dir ? dirfd(m_dir->dir) : -1;
}

bool DirReader::next() {
    if (!m_dir)
        return false;
    for (;;) {
        const struct dirent* e = readdir(m_dir->dir);
        if (!e)
            return false;
        const char* n = e->d_name;
        if (n[0] == '.' && (n[1] == 0 || (n[1] == '.' && n[2] == 0)))
            continue;
        m_rawName = n;
        m_name = QFile::decodeName(n);
        m_haveStatus = false;
        switch (e->d_type) {
        case DT_REG:
            m_hint = FileKind::File;
            break;
        case DT_DIR:
            m_hint = FileKind::Folder;
            break;
        case DT_FIFO:
        case DT_SOCK:
        case DT_CHR:
        case DT_BLK:
            m_hint = FileKind::Special;
            break;
        default: // a link or a file system that does not record kinds
            m_hint = FileKind::Missing;
            break;
        }
        return true;
    }
}

void DirReader::rewind() {
    if (m_dir)
        rewinddir(m_dir->dir);
    m_rawName = nullptr;
    m_haveStatus = false;
}

const FileStatus& DirReader::status() {
    if (!m_haveStatus) {
        m_status = m_dir && m_rawName ? fileStatusAt(dirfd(m_dir->dir), m_rawName) : FileStatus{};
        m_haveStatus = true;
    }
    return m_status;
}

} // namespace zentavo::platform
