// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/date_time_text.h"

#include <QString>

#include <array>

namespace zentavo {

// The texts of a formatter for moments that repeat: files copied or unpacked together share their
// times, often to the second, and the three times of one entry are often equal. A moment whose
// text was made lately gets the same (shared) string back instead of a new one.
class TimeTextCache {
public:
    explicit TimeTextCache(platform::DateTimeTextFormatter formatter);

    // The formatter's text of the moment (milliseconds since 1970 UTC); never fails.
    QString text(qint64 msecsSinceEpoch);

private:
    struct Slot {
        qint64 key = 0;
        bool used = false;
        QString text;
    };

    platform::DateTimeTextFormatter m_formatter;
    // Whether the texts show milliseconds; when they do not, moments within one second share a
    // text, apart from the whole second itself (midnight exactly leaves the time out).
    bool m_showsMsecs = true;
    std::array<Slot, 4> m_slots;
    size_t m_nextSlot = 0;
};

} // namespace zentavo
