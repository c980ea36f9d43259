// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/zip_folder.h"

#include "grid/export_error.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSaveFile>

#include <minizip/zip.h>

namespace zentavo {

namespace {

// minizip writes through these into the save file, so that the archive lands beside the target
// and replaces it only on commit.
voidpf openDevice(voidpf opaque, const void*, int) {
    // opaque is the QSaveFile given by zipFolder, so it becomes the stream for every other
    // callback; the file name minizip passes is ignored.
    return opaque;
}

uLong readDevice(voidpf, voidpf stream, void* buffer, uLong size) {
    // A negative result from read (an error) is reported to minizip as zero bytes.
    return uLong(std::max<qint64>(
        0, static_cast<QIODevice*>(stream)->read(static_cast<char*>(buffer), qint64(size))));
}

uLong writeDevice(voidpf, voidpf stream, const void* buffer, uLong size) {
    return uLong(std::max<qint64>(
        0, static_cast<QIODevice*>(stream)->write(static_cast<const char*>(buffer), qint64(size))));
}

ZPOS64_T tellDevice(voidpf, voidpf stream) {
    return ZPOS64_T(static_cast<QIODevice*>(stream)->pos());
}

// An origin that is neither current nor end is taken as from the start, with offset used as it is.
long seekDevice(voidpf, voidpf stream, ZPOS64_T offset, int origin) {
    auto* device = static_cast<QIODevice*>(stream);
    qint64 position = qint64(offset);
    if (origin == ZLIB_FILEFUNC_SEEK_CUR)
        position += device->pos();
    else if (origin == ZLIB_FILEFUNC_SEEK_END)
        position += device->size();
    return device->seek(position) ? 0 : -1;
}

// Does nothing: the save file stays open so that zipFolder can commit it after minizip is done.
int closeDevice(voidpf, voidpf) {
    return 0;
}

// Always reports no error; write failures reach minizip through the short counts of writeDevice.
int deviceError(voidpf, voidpf) {
    return 0;
}

[[noreturn]] void fail(const QString& target, const QString& reason) {
    throw EktExportError(QStringLiteral("Cannot write file \"%1\". %2").arg(target, reason));
}

zip_fileinfo entryInfo(const QDateTime& moment) {
    zip_fileinfo info{};
    const QDate date = moment.date();
    const QTime time = moment.time();
    info.tmz_date.tm_year = uInt(date.year());
    // The month is stored from zero (1 to 12 becomes 0 to 11); the year is stored as the full
    // number.
    info.tmz_date.tm_mon = uInt(date.month() - 1);
    info.tmz_date.tm_mday = uInt(date.day());
    info.tmz_date.tm_hour = uInt(time.hour());
    info.tmz_date.tm_min = uInt(time.minute());
    info.tmz_date.tm_sec = uInt(time.second());
    return info;
}

// Closes the archive when packing stops early, so that minizip frees what it holds.
class ZipHandle {
public:
    // Owns the minizip handle: the destructor closes it only if close has not already done so, and
    // close clears it so it is never closed twice.
    explicit ZipHandle(zipFile handle) : m_handle(handle) {}
    ~ZipHandle() {
        if (m_handle)
            zipClose(m_handle, nullptr);
    }
    zipFile get() const { return m_handle; }
    int close() {
        const int result = zipClose(m_handle, nullptr);
        m_handle = nullptr;
        return result;
    }

private:
    zipFile m_handle;
};

} // namespace

void zipFolder(const QString& folder, const QString& target) {
    QStringList names;
    const QDir root(folder);
    // Regular files, hidden ones included, in every subfolder; folders get no entries, so an empty
    // folder is not kept in the archive.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        names.append(root.relativeFilePath(it.next()));
    // Sorting fixes the entry order regardless of how the directory iterator walks, comparing
    // case-sensitively.
    names.sort();

    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly))
        fail(target, file.errorString());
    zlib_filefunc64_def functions{};
    functions.zopen64_file = openDevice;
    functions.zread_file = readDevice;
    functions.zwrite_file = writeDevice;
    functions.ztell64_file = tellDevice;
    functions.zseek64_file = seekDevice;
    functions.zclose_file = closeDevice;
    functions.zerror_file = deviceError;
    functions.opaque = &file;
    ZipHandle zip(
        zipOpen2_64(target.toUtf8().constData(), APPEND_STATUS_CREATE, nullptr, &functions));
    if (!zip.get())
        fail(target, QStringLiteral("The archive cannot be started."));

    // All entries share one timestamp taken before packing starts.
    const zip_fileinfo info = entryInfo(QDateTime::currentDateTime());
    for (const QString& name : names) {
        QFile part(root.filePath(name));
        if (!part.open(QIODevice::ReadOnly))
            fail(target, part.errorString());
        // Files of 0xFFFFFFFF bytes or more are opened as zip64 entries: a 5 GB part gives 1, a
        // 100-byte part gives 0.
        const int large = part.size() >= 0xFFFFFFFFLL ? 1 : 0;
        if (zipOpenNewFileInZip64(zip.get(), name.toUtf8().constData(), &info, nullptr, 0, nullptr,
                                  0, nullptr, Z_DEFLATED, Z_DEFAULT_COMPRESSION, large) != ZIP_OK)
            fail(target, file.errorString());
        QByteArray chunk;
        while (!(chunk = part.read(64 * 1024)).isEmpty()) {
            if (zipWriteInFileInZip(zip.get(), chunk.constData(), unsigned(chunk.size())) != ZIP_OK)
                fail(target, file.errorString());
        }
        if (zipCloseFileInZip(zip.get()) != ZIP_OK)
            fail(target, file.errorString());
    }
    // The archive must be closed first so that minizip writes its central directory; when closing
    // fails, commit is skipped and the save file discards the temporary.
    if (zip.close() != ZIP_OK || !file.commit())
        fail(target, file.errorString());
}

} // namespace zentavo
