// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/name_plan.h"

#include "app/tsv_output.h"
#include "platform/file_name.h"
#include "platform/paths.h"

#include <array>

namespace zentavo {

QString shownTarget(const QString& given, const QString& source, const QString& target) {
    // The given text is kept only when source and target share a folder; otherwise the full target
    // is shown.
    if (!platform::samePath(platform::extractFilePath(source), platform::extractFilePath(target)))
        return target;
    QString folder = given;
    // Trailing slashes are chopped, but a lone "/" is kept.
    while (folder.size() > 1 && folder.endsWith(u'/'))
        folder.chop(1);
    // Cutting after the last '/' keeps the given folder part. For example, "photos/a.jpg" becomes
    // "photos/", then "photos/b.jpg". A bare "a.jpg" has no '/', so it truncates to empty and
    // gives "b.jpg".
    folder.truncate(folder.lastIndexOf(u'/') + 1);
    return folder + platform::extractFileName(target);
}

QString clashMark(const std::vector<TNameClash>& clashes, const QStringList& given,
                  const std::vector<TListedName>& names, int index) {
    const TNameClash& clash = clashes[size_t(index)];
    switch (clash.Kind) {
    case TNameClashKind::None:
    case TNameClashKind::WaitsForMove:
        return QString();
    case TNameClashKind::Refused:
    case TNameClashKind::IncorrectPath:
        return clash.Text;
    case TNameClashKind::SharedTarget:
        // OtherIndex counts from 0; the message counts files from 1.
        return QStringLiteral("File %1 (%2) gets the same target.")
            .arg(clash.OtherIndex + 1)
            .arg(platform::visibleFileName(given.value(clash.OtherIndex)));
    case TNameClashKind::ExistingTarget:
        return QStringLiteral("File '%1' already exists.")
            .arg(platform::visibleFileName(names[size_t(index)].Target));
    }
    return QString();
}

void writePlanPairs(QTextStream& out, const QStringList& given, const QStringList& sources,
                    const std::vector<TListedName>& names, const std::vector<TNameClash>& clashes) {
    TTabSeparatedOutput lines(out);
    std::array<QString, 3> cells;
    for (int i = 0; i < int(names.size()); ++i) {
        const TListedName& name = names[size_t(i)];
        cells[0] = platform::visibleFileName(given[i]);
        // When a name has an error, its target cell is left empty.
        cells[1] = name.Error.isEmpty()
                       ? platform::visibleFileName(shownTarget(given[i], sources[i], name.Target))
                       : QString();
        cells[2] = clashMark(clashes, given, names, i);
        // A row has only two fields when there is no reason to show, and three when there is.
        lines.writeRow(std::span<const QString>(cells.data(), cells[2].isEmpty() ? 2 : 3));
    }
    lines.flush();
    out.flush();
}

} // namespace zentavo
