// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/services/list_printing.h"

#include "platform/paths.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace zentavo::ui {

namespace {

// The translation context of this file's texts; lupdate finds them through it.
struct ListPrinting {
    // This provides ListPrinting::tr, so the error messages below are translated in the
    // "ListPrinting" context.
    Q_DECLARE_TR_FUNCTIONS(ListPrinting)
};

} // namespace

QString printedLine(const QString& entry, int number, const TPrintOptions& options) {
    // The folder is cut first, so OmitExt and numbering apply to the name only; "/a/photo.jpg" as
    // entry 3 with all options gives "3. photo".
    QString line = options.ShowFullPaths ? entry : platform::extractFileName(entry);
    if (options.OmitExt) {
        const qsizetype dot = platform::extensionDot(line);
        if (dot >= 0)
            line.truncate(dot);
    }
    if (options.ShowFileNumbers)
        line = QString::number(number) + QStringLiteral(". ") + line;
    return line;
}

QStringList printedLines(const QStringList& entries, const TPrintOptions& options) {
    QStringList lines;
    lines.reserve(entries.size());
    for (qsizetype i = 0; i < entries.size(); ++i)
        lines.append(printedLine(entries.at(i), int(i) + 1, options));
    return lines;
}

bool printLines(const QStringList& lines, const QFont& font, const QString& pdfFile,
                QString* error) {
    const auto fail = [error](const QString& message) {
        if (error)
            *error = message;
        return false;
    };
    QPrinter printer(QPrinter::HighResolution);
    // An empty pdfFile means printing on the default printer; otherwise the lines go to that PDF
    // file.
    if (pdfFile.isEmpty()) {
        const QPrinterInfo target = QPrinterInfo::defaultPrinter();
        if (target.isNull())
            return fail(ListPrinting::tr("There is no default printer to print on."));
        printer.setPrinterName(target.printerName());
    } else {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfFile);
    }
    printer.setDocName(QCoreApplication::applicationName());
    QPainter painter;
    if (!painter.begin(&printer)) {
        return fail(pdfFile.isEmpty()
                        ? ListPrinting::tr("The printer \"%1\" could not be started.")
                              .arg(printer.printerName())
                        : ListPrinting::tr("The file \"%1\" could not be written.").arg(pdfFile));
    }
    // The font is bound to the printer so that its sizes are measured at the printer's resolution.
    painter.setFont(QFont(font, &printer));
    const QFontMetrics metrics(painter.font(), &printer);
    // The printable area is in the printer's device pixels, the same units as the font metrics.
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    // qMax keeps y moving forward even if the metrics report no spacing.
    const int lineHeight = qMax(1, metrics.lineSpacing());
    int y = 0;
    for (const QString& line : lines) {
        // The y > 0 test puts at least one line on every page, so a line taller than the page does
        // not produce blank pages.
        if (y > 0 && y + lineHeight > page.height()) {
            printer.newPage();
            y = 0;
        }
        // drawText places text on its baseline, hence the ascent is added to the line's top.
        painter.drawText(0, y + metrics.ascent(), line);
        y += lineHeight;
    }
    // end() finishes the job; if it fails, the printer's name goes into the error message.
    if (!painter.end())
        return fail(ListPrinting::tr("The printer \"%1\" failed.").arg(printer.printerName()));
    return true;
}

} // namespace zentavo::ui
