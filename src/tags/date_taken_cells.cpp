// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/date_taken_cells.h"

#include "platform/date_time_text.h"
#include "platform/day_serial.h"
#include "tags/metadata_cache.h"

#include <QDate>
#include <QTime>

#include <algorithm>

namespace zentavo {

QString dateTakenCellText(const TMediaMetadata& metadata, const QLocale& locale) {
    if (metadata.field(mfDateTaken).isEmpty())
        return {};
    // The serial counts days (and their fractions) from 30 December 1899 in the clock time the
    // file records; it is split without a time zone, so that a time the local clock skips is
    // still shown as the file says.
    const std::optional<platform::TDaySerialClock> clock =
        platform::daySerialClock(metadata.DateTakenSerial);
    if (!clock)
        return {};
    QString text = platform::dateText(clock->Date, locale);
    if (clock->Time != QTime(0, 0))
        text += QLatin1Char(' ') + platform::timeText(clock->Time, locale);
    return text;
}

void readDateTakenCells(const QStringList& paths, const QHash<QString, QString>& known,
                        const std::atomic_bool& cancel, int batchSize,
                        const std::function<void(int first, const QStringList& texts)>& batch) {
    batchSize = std::max(batchSize, 1);
    const QLocale locale;
    QStringList texts;
    int first = 0;
    for (int i = 0; i < paths.size(); ++i) {
        if (cancel.load(std::memory_order_relaxed))
            break;
        const auto at = known.constFind(paths.at(i));
        texts.append(at != known.constEnd()
                         ? *at
                         : dateTakenCellText(*TMediaMetadataCache::shared().get(paths.at(i), false),
                                             locale));
        if (texts.size() == batchSize) {
            batch(first, texts);
            texts.clear();
            first = i + 1;
        }
    }
    if (!texts.isEmpty())
        batch(first, texts);
}

} // namespace zentavo
