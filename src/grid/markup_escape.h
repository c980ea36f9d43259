// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLatin1String>
#include <QString>
#include <QStringView>
#include <span>

// Replacing characters by entities, the one rule behind the escaping of every markup the
// exports write (HTML, the XML data packet, the spreadsheet package); each format lists its own.
namespace zentavo {

struct TMarkupEntity {
    char16_t Char;
    QLatin1String Entity;
};

// The text with every listed character replaced by its entity, the others kept.
QString replaceEntities(QStringView text, std::span<const TMarkupEntity> entities);

} // namespace zentavo
