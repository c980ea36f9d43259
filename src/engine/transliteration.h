// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

// Cyrillic letters written with Latin letters.
namespace zentavo {

// Every Cyrillic letter of the table replaced by its Latin text (hard and soft signs vanish),
// every other character kept. A multi-letter replacement is written in capitals when the
// letter and both its neighbours in the original text are capitals from the Latin-1 ranges, so
// "ЩУКА" gives "SchUKA" and "AЩB" gives "ASCHB". Never fails.
QString cyrillicToTranslit(QStringView value);

} // namespace zentavo
