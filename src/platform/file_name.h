// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

class QUrl;

// File names between the file system's bytes and the program's text. A name here is any bytes
// but "/" and NUL; bytes that are not UTF-8 are kept as the surrogate-escape convention has it:
// each such byte b becomes the lone code unit U+DC00 + b, which no valid UTF-8 decodes to, and
// turns back into b on the way out. So every name the file system holds is listed, renamed and
// copied as exactly that name.
namespace zentavo::platform {

// The text of a name's bytes: UTF-8 where the bytes are valid UTF-8, every other byte escaped.
// Never fails.
QString decodeFileName(QByteArrayView bytes);
// Appends decodeFileName of the bytes to out.
void appendFileName(QString& out, const char* raw, size_t length);

// The bytes of a name or path, escaped bytes restored. A text that names no file (a NUL, or a
// lone surrogate that stands for no byte) gives the empty array, which every system call refuses
// as a missing file, so such a text can never reach another file.
QByteArray encodeFileName(QStringView name);

// encodeFileName's bytes with a NUL after them, for a system call: a short plain-ASCII text, the
// usual path, is narrowed into room of its own on the stack, any other is encoded.
class NativeName {
public:
    explicit NativeName(QStringView name);
    NativeName(const NativeName&) = delete;
    NativeName& operator=(const NativeName&) = delete;
    const char* c_str() const { return m_data; }
    QByteArrayView bytes() const { return {m_data, m_size}; }

private:
    char m_room[512];
    QByteArray m_encoded;
    const char* m_data;
    qsizetype m_size;
};

// Whether the text can be handed to the file system: encodeFileName gives its bytes.
bool isEncodableFileName(QStringView name);

// Whether the text holds escaped bytes, which Qt's own file classes would read as another name.
bool hasEscapedBytes(QStringView name);

// Why a file the program writes through Qt's file classes (project files, logs, exports) cannot
// be at the path, as a sentence; empty when it can. Those classes would write a name with escaped
// bytes under another name, so such a path is refused rather than written elsewhere.
QString unwritablePathReason(QStringView path);

// Why the path cannot be an entry of a file list, as a sentence naming the path; empty when it
// can. Refused are paths with a line break or a tab (a project keeps its lists as lines) and
// paths that name no file (see encodeFileName).
QString listEntryRefusal(QStringView path);

// The path as a reader can tell it apart: line breaks, tabs and other control characters as
// "\n", "\r", "\t" or "\xHH", escaped bytes as "\xHH", a backslash doubled. Never fails.
QString visibleFileName(QStringView path);

// The "file://" address of an absolute path, its bytes percent-encoded as they are on disk (the
// inverse of localFileOfUrl).
QString fileUrlOfPath(QStringView absolutePath);

// The local path of a "file:" address, its percent-encoded bytes decoded as a file name; the
// empty text for an address of another kind.
QString localFileOfUrl(const QUrl& url);

// The path made absolute against the process's current folder (read as bytes), with "." and
// ".." parts resolved as text. An empty path stays empty.
QString absoluteFilePath(const QString& path);

} // namespace zentavo::platform
