// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

namespace zentavo {

// A value of a file's metadata as the metadata() function receives it from its host: the text,
// and for a date also its day serial.
struct TMetadataValue {
    QString Text;
    std::optional<double> Serial;
};

} // namespace zentavo
