// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QTextStream>

#include <span>

// Tab-separated lines in UTF-8, written in large pieces: a dry run of many files prints
// hundreds of thousands of lines, and a text stream's work per call would be most of its time.
namespace zentavo {

class TTabSeparatedOutput {
public:
    // Lines go to out's device when it has one (after what out holds), else to out itself.
    explicit TTabSeparatedOutput(QTextStream& out);
    ~TTabSeparatedOutput() { flush(); }
    TTabSeparatedOutput(const TTabSeparatedOutput&) = delete;
    TTabSeparatedOutput& operator=(const TTabSeparatedOutput&) = delete;

    // One line of the cells, each with its tabs and line breaks turned into blanks, so that a
    // cell never breaks the line it stands in.
    void writeRow(std::span<const QString> cells);
    // Hands everything kept to the output.
    void flush();

private:
    // Appends the row through the quick encoder; false (with the buffer to be cut back by the
    // caller) when a cell holds a surrogate.
    bool appendRowQuickly(std::span<const QString> cells);

    QTextStream& m_out;
    QByteArray m_buffer;
};

} // namespace zentavo
