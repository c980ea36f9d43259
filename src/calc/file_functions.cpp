// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/calc_limits.h"
#include "calc/function_library.h"
#include "calc/value_text.h"
#include "files/file_mask.h"
#include "files/file_utils.h"
#include "platform/dir_reader.h"
#include "platform/file_ops.h"
#include "platform/file_status.h"
#include "platform/paths.h"
#include "platform/text_codec.h"

namespace zentavo {

namespace {

using platform::FileKind;

bool hasWildcards(const QString& name) {
    return name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'));
}

// The path of the entry a name stands for: the name itself when it has no wildcards or an entry of
// exactly that name exists (a name may hold "*" and "?" here), else the first entry of its folder
// in name order that the pattern matches; the empty text when there is none.
QString entryPath(const QString& name) {
    if (!hasWildcards(name) || platform::pathExists(name))
        return name;
    const QString folder = platform::extractFilePath(name);
    const TFileMask mask(platform::extractFileName(name));
    // An empty folder part reads the current directory.
    platform::DirReader reader(folder.isEmpty() ? QStringLiteral(".") : folder);
    QString first;
    while (reader.next()) {
        // Keeping the least name by QString order (case-sensitive, UTF-16 units) makes the choice
        // independent of the order in which the reader returns entries; a null first means no
        // match yet.
        if (mask.matches(reader.name()) && (first.isNull() || reader.name() < first))
            first = reader.name();
    }
    return first.isNull() ? QString() : folder + first;
}

TFunctionValue fileCreated(const FunctionCall& c) {
    // The time goes out as a float serial typed fptDateTime, through the same checkedResult as
    // numberValue.
    return serialValue(fileCreationTime(c.string(0)), fptDateTime);
}

TFunctionValue fileLastModified(const FunctionCall& c) {
    return serialValue(fileLastWriteTime(c.string(0)), fptDateTime);
}

TFunctionValue fileLastAccessed(const FunctionCall& c) {
    return serialValue(fileLastAccessTime(c.string(0)), fptDateTime);
}

// The low 32 bits of the size, read as unsigned.
TFunctionValue fileSizeOf(const FunctionCall& c) {
    // Only file_size resolves wildcards through entryPath; the other functions take the name as
    // given. A size of 4294967297 gives 1.
    const quint64 size = static_cast<quint64>(fileSize(entryPath(c.string(0))));
    return numberValue(static_cast<double>(size & 0xFFFFFFFFu));
}

TFunctionValue fileExists(const FunctionCall& c) {
    const FileKind kind = platform::fileStatus(c.string(0)).kind;
    // Regular and special entries count; folders do not.
    return booleanValue(kind == FileKind::File || kind == FileKind::Special);
}

TFunctionValue dirExists(const FunctionCall& c) {
    const QString name = c.string(0);
    // An empty name gives false without asking the platform.
    return booleanValue(!name.isEmpty() && platform::isFolder(name));
}

TFunctionValue fileVersionOf(const FunctionCall& c) {
    return stringValue(fileVersion(c.string(0)));
}

TFunctionValue extractFileName(const FunctionCall& c) {
    return stringValue(platform::extractFileName(c.string(0)));
}

TFunctionValue extractFileExt(const FunctionCall& c) {
    const QString name = platform::extractFileName(c.string(0));
    // The dot is searched in the file name only, so a dot in a folder name is ignored; "x.tar.gz"
    // gives ".gz" and a name without a dot gives the empty text.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return stringValue(dot < 0 ? QString() : name.mid(dot));
}

TFunctionValue extractFileDir(const FunctionCall& c) {
    // The same path as extract_file_path, with its trailing delimiter removed.
    return stringValue(platform::excludeTrailingDelimiter(platform::extractFilePath(c.string(0))));
}

TFunctionValue extractFilePath(const FunctionCall& c) {
    return stringValue(platform::extractFilePath(c.string(0)));
}

// Reads at most kMaxFileTextBytes, and only regular files: a device or a pipe could block or
// never end.
TFunctionValue extractFileText(const FunctionCall& c) {
    const QString name = c.string(0);
    const FileKind kind = platform::fileStatus(name).kind;
    // Only folders and special entries are refused here; a missing file reaches readWholeFile and
    // fails there with the platform's error text.
    if (kind == FileKind::Folder || kind == FileKind::Special)
        throw CalcFault{
            QStringLiteral("Cannot open file \"%1\". It is not a regular file").arg(name)};
    QByteArray bytes;
    QString error;
    switch (platform::readWholeFile(name, kMaxFileTextBytes, bytes, &error)) {
    case platform::FileReadResult::Done:
        return stringValue(platform::decodeTextAuto(bytes));
    case platform::FileReadResult::TooLarge:
        throw CalcFault{
            QStringLiteral("File \"%1\" is larger than %2 bytes").arg(name).arg(kMaxFileTextBytes)};
    // Any other read result becomes a CalcFault carrying the platform's message.
    default:
        throw CalcFault{QStringLiteral("Cannot open file \"%1\". %2").arg(name, error)};
    }
}

} // namespace

void addFileFunctions(FunctionTable& t) {
    // All twelve functions take one argument; only dir_exists names its parameter differently.
    // Names are registered in lower case, the form findBuiltinFunction looks up.
    const TFunctionParamDefs file{param("FileName")};
    t.insert(QStringLiteral("file_created"), {1, file, fileCreated});
    t.insert(QStringLiteral("file_last_modified"), {1, file, fileLastModified});
    t.insert(QStringLiteral("file_last_accessed"), {1, file, fileLastAccessed});
    t.insert(QStringLiteral("file_size"), {1, file, fileSizeOf});
    t.insert(QStringLiteral("file_exists"), {1, file, fileExists});
    t.insert(QStringLiteral("dir_exists"), {1, {param("DirName")}, dirExists});
    t.insert(QStringLiteral("file_version"), {1, file, fileVersionOf});
    t.insert(QStringLiteral("extract_file_name"), {1, file, extractFileName});
    t.insert(QStringLiteral("extract_file_ext"), {1, file, extractFileExt});
    t.insert(QStringLiteral("extract_file_dir"), {1, file, extractFileDir});
    t.insert(QStringLiteral("extract_file_path"), {1, file, extractFilePath});
    t.insert(QStringLiteral("extract_file_text"), {1, file, extractFileText});
}

} // namespace zentavo
