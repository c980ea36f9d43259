// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/time_text_cache.h"

namespace zentavo {

namespace {

qint64 floorDiv(qint64 a, qint64 b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

} // namespace

TimeTextCache::TimeTextCache(platform::DateTimeTextFormatter formatter)
    : m_formatter(std::move(formatter)) {
    // Two moments in the same second that differ only in their milliseconds: a text that shows
    // them tells them apart, one that does not gives the same text twice.
    constexpr qint64 kProbe = 1'700'000'000'000; // 2023-11-14, 22:13:20 UTC
    m_showsMsecs = m_formatter.format(kProbe + 123) != m_formatter.format(kProbe + 456);
}

QString TimeTextCache::text(qint64 msecsSinceEpoch) {
    qint64 key = msecsSinceEpoch;
    if (!m_showsMsecs) {
        const qint64 second = floorDiv(msecsSinceEpoch, 1000);
        key = second * 2 + (msecsSinceEpoch - second * 1000 == 0 ? 1 : 0);
    }
    for (const Slot& slot : m_slots)
        if (slot.used && slot.key == key)
            return slot.text;
    Slot& slot = m_slots[m_nextSlot];
    m_nextSlot = (m_nextSlot + 1) % m_slots.size();
    slot = {key, true, m_formatter.format(msecsSinceEpoch)};
    return slot.text;
}

} // namespace zentavo
