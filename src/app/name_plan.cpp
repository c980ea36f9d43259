// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/name_plan.h"

#include "platform/file_name.h"
#include "platform/paths.h"

namespace zentavo {

namespace {

// A message as one field: the engine's texts may quote a name with a line break or a tab.
QString oneField(QString text) {
    return text.replace(u'\t', u' ').replace(u'\r', u' ').replace(u'\n', u' ');
}

} // namespace

QString shownTarget(const QString& given, const QString& source, const QString& target) {
    if (!platform::samePath(platform::extractFilePath(source), platform::extractFilePath(target)))
        return target;
    QString folder = given;
    while (folder.size() > 1 && folder.endsWith(u'/'))
        folder.chop(1);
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
        return oneField(clash.Text);
    case TNameClashKind::SharedTarget:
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
    for (int i = 0; i < int(names.size()); ++i) {
        const TListedName& name = names[size_t(i)];
        out << platform::visibleFileName(given[i]) << '\t';
        if (name.Error.isEmpty())
            out << platform::visibleFileName(shownTarget(given[i], sources[i], name.Target));
        const QString mark = clashMark(clashes, given, names, i);
        if (!mark.isEmpty())
            out << '\t' << mark;
        out << '\n';
    }
    out.flush();
}

} // namespace zentavo
