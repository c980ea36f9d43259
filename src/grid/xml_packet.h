// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/export_table.h"

#include <QString>

// The export table saved as an XML data packet (the "XML" export).
namespace zentavo {

// The attribute form of a value: < > & ' " CR LF tab and backslash as entities.
QString xmlPacketEscape(const QString& text);

// The packet text of a date-time: "20240409T13:45:10000" (seconds and milliseconds as one
// five-digit count of milliseconds).
QString xmlPacketDateTime(const QDateTime& moment);

// Writes the table to the file as an XML data packet in UTF-8, replacing the file only when the
// whole packet is written. Raises EktExportError with the system's reason when it cannot.
void saveTableAsXmlPacket(const TExportTable& table, const QString& fileName);

} // namespace zentavo
