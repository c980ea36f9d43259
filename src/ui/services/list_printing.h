// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

// Printing a list of files as plain lines of text: the three print options, the line printed for
// each entry, and the print job on the default printer (or into a PDF file).
namespace zentavo::ui {

struct TPrintOptions {
    bool ShowFileNumbers = true;
    bool ShowFullPaths = false;
    bool OmitExt = true;
};

// The line printed for an entry numbered n (from 1): without ShowFullPaths only the name after
// the last delimiter, with OmitExt without the extension (from the name's last "."), with
// ShowFileNumbers "n. " in front. An entry that is only a path is printed as it is.
QString printedLine(const QString& entry, int number, const TPrintOptions& options);

// The printed lines of the entries, numbered from 1 in their order.
QStringList printedLines(const QStringList& entries, const TPrintOptions& options);

// Prints the lines, one per line in the font, breaking pages when a page is full; no header,
// footer or page numbers. The job goes to the default printer, or, with pdfFile, into that PDF
// file. False with a message in *error when there is no default printer or the printer cannot
// be started; nothing is printed then.
bool printLines(const QStringList& lines, const QFont& font, const QString& pdfFile = {},
                QString* error = nullptr);

} // namespace zentavo::ui
