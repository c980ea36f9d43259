#include "calc/calc_limits.h"
#include "calc/function_library.h"
#include "calc/value_text.h"
#include "platform/day_serial.h"
#include "platform/paths.h"
#include "platform/text_codec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace zentavo {

namespace {

bool hasWildcards(const QString& name) {
    return name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'));
}

// The entry a name stands for: itself, or for a name with wildcards the first match in its folder.
QFileInfo entryOf(const QString& name) {
    if (name.isEmpty())
        return {};
    if (!hasWildcards(name))
        return QFileInfo(name);
    const QString folder = platform::extractFilePath(name);
    const QFileInfoList matches =
        QDir(folder.isEmpty() ? QStringLiteral(".") : folder)
            .entryInfoList({platform::extractFileName(name)},
                           QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                           QDir::Name);
    return matches.isEmpty() ? QFileInfo() : matches.front();
}

TFunctionValue fileTime(const FunctionCall& c, QFileDevice::FileTime which) {
    const QString name = c.string(0);
    const QFileInfo info(name);
    if (name.isEmpty() || !info.exists())
        return serialValue(0, fptDateTime);
    QDateTime time = info.fileTime(which);
    if (!time.isValid() && which == QFileDevice::FileBirthTime)
        time = info.lastModified();
    return serialValue(time.isValid() ? platform::toDaySerial(time) : 0, fptDateTime);
}

TFunctionValue fileCreated(const FunctionCall& c) {
    return fileTime(c, QFileDevice::FileBirthTime);
}

TFunctionValue fileLastModified(const FunctionCall& c) {
    return fileTime(c, QFileDevice::FileModificationTime);
}

TFunctionValue fileLastAccessed(const FunctionCall& c) {
    return fileTime(c, QFileDevice::FileAccessTime);
}

TFunctionValue fileSize(const FunctionCall& c) {
    const QFileInfo info = entryOf(c.string(0));
    if (!info.exists() || info.isDir())
        return numberValue(0);
    return numberValue(static_cast<double>(static_cast<quint64>(info.size()) & 0xFFFFFFFFu));
}

TFunctionValue fileExists(const FunctionCall& c) {
    const QString name = c.string(0);
    const QFileInfo info(name);
    return booleanValue(!name.isEmpty() && info.exists() && !info.isDir());
}

TFunctionValue dirExists(const FunctionCall& c) {
    const QString name = c.string(0);
    return booleanValue(!name.isEmpty() && platform::isFolder(name));
}

// Executables here carry no version resource.
TFunctionValue fileVersion(const FunctionCall& c) {
    c.string(0);
    return stringValue(QString());
}

TFunctionValue extractFileName(const FunctionCall& c) {
    return stringValue(platform::extractFileName(c.string(0)));
}

TFunctionValue extractFileExt(const FunctionCall& c) {
    const QString name = platform::extractFileName(c.string(0));
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return stringValue(dot < 0 ? QString() : name.mid(dot));
}

TFunctionValue extractFileDir(const FunctionCall& c) {
    return stringValue(platform::excludeTrailingDelimiter(platform::extractFilePath(c.string(0))));
}

TFunctionValue extractFilePath(const FunctionCall& c) {
    return stringValue(platform::extractFilePath(c.string(0)));
}

// Reads at most kMaxFileTextBytes, and only regular files: a device or a pipe could block or
// never end.
TFunctionValue extractFileText(const FunctionCall& c) {
    const QString name = c.string(0);
    QFile file(name);
    const QFileInfo info(name);
    if (info.exists() && !info.isFile())
        throw CalcFault{
            QStringLiteral("Cannot open file \"%1\". It is not a regular file").arg(name)};
    if (!file.open(QIODevice::ReadOnly))
        throw CalcFault{
            QStringLiteral("Cannot open file \"%1\". %2").arg(name, file.errorString())};
    const QByteArray bytes = file.read(kMaxFileTextBytes + 1);
    if (bytes.size() > kMaxFileTextBytes)
        throw CalcFault{
            QStringLiteral("File \"%1\" is larger than %2 bytes").arg(name).arg(kMaxFileTextBytes)};
    return stringValue(platform::decodeTextAuto(bytes));
}

} // namespace

void addFileFunctions(FunctionTable& t) {
    const TFunctionParamDefs file{param("FileName")};
    t.insert(QStringLiteral("file_created"), {1, file, fileCreated});
    t.insert(QStringLiteral("file_last_modified"), {1, file, fileLastModified});
    t.insert(QStringLiteral("file_last_accessed"), {1, file, fileLastAccessed});
    t.insert(QStringLiteral("file_size"), {1, file, fileSize});
    t.insert(QStringLiteral("file_exists"), {1, file, fileExists});
    t.insert(QStringLiteral("dir_exists"), {1, {param("DirName")}, dirExists});
    t.insert(QStringLiteral("file_version"), {1, file, fileVersion});
    t.insert(QStringLiteral("extract_file_name"), {1, file, extractFileName});
    t.insert(QStringLiteral("extract_file_ext"), {1, file, extractFileExt});
    t.insert(QStringLiteral("extract_file_dir"), {1, file, extractFileDir});
    t.insert(QStringLiteral("extract_file_path"), {1, file, extractFilePath});
    t.insert(QStringLiteral("extract_file_text"), {1, file, extractFileText});
}

} // namespace zentavo
