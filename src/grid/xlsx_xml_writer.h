// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QString>
#include <QStringView>

// The one place where package parts are written and their texts escaped: a part file starts with
// the XML declaration and CR LF, its elements follow on one line, UTF-8 without byte-order mark,
// through a bounded buffer.
namespace zentavo {

// Cell and attribute text: characters below 32 other than tab, LF and CR are removed, then "&",
// "<", ">" and "\"" become entities (the apostrophe stays).
QString escapeXlsxText(QStringView text);

class TXlsxXmlWriter {
public:
    // Creates the part file anew; a file that cannot be created raises EktExportError. With
    // declaration off the file holds only what is written (the row file of a sheet).
    explicit TXlsxXmlWriter(const QString& path, bool declaration = true);
    ~TXlsxXmlWriter();
    TXlsxXmlWriter(const TXlsxXmlWriter&) = delete;
    TXlsxXmlWriter& operator=(const TXlsxXmlWriter&) = delete;

    // Markup as it is.
    TXlsxXmlWriter& raw(QStringView markup);
    // Text escaped by escapeXlsxText.
    TXlsxXmlWriter& text(QStringView value);
    // Bytes as they are (UTF-8 markup assembled elsewhere).
    TXlsxXmlWriter& bytes(QByteArrayView data);
    // The bytes of another file, copied in chunks.
    TXlsxXmlWriter& copyFile(const QString& path);
    // Writes what is buffered and closes the file; errors raise EktExportError.
    void close();

private:
    void flush();
    [[noreturn]] void fail(const QString& action, const QString& reason) const;

    QFile m_file;
    QByteArray m_buffer;
};

} // namespace zentavo
