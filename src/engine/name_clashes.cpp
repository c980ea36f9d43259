#include "engine/name_clashes.h"

#include "engine/engine_error.h"
#include "engine/name_lookahead.h"
#include "engine/renaming_rules.h"
#include "engine/target_path.h"
#include "platform/file_ops.h"
#include "platform/paths.h"

#include <QHash>

namespace zentavo {

namespace {

// Files between two looks at the cancel check.
constexpr int kCancelStride = 512;

QString targetKey(const QString& target) {
    return platform::pathCaseSensitivity() == Qt::CaseSensitive ? target : target.toCaseFolded();
}

} // namespace

TListedName listedName(const TRenamingRules& rules, int fileIndex, const QString& sourcePath,
                       const QString& targetDir, bool checkDisk) {
    const TPlannedName plan = planName(rules, fileIndex, sourcePath, targetDir, false);
    TListedName listed;
    if (plan.Failure) {
        try {
            std::rethrow_exception(plan.Failure);
        } catch (const EngineError& e) {
            listed.Error = e.message();
        } catch (...) {
            listed.Error = QStringLiteral("Invalid characters in path");
        }
        return listed;
    }
    if (!plan.Name.ok()) {
        listed.Error = plan.Name.Error;
        return listed;
    }
    listed.NewFileName = plan.Name.NewFileName;
    listed.Target = plan.Target;
    listed.TargetTaken = checkDisk && !platform::samePath(listed.Target, sourcePath) &&
                         platform::pathExists(listed.Target) &&
                         !platform::sameExistingFile(listed.Target, sourcePath);
    return listed;
}

std::vector<TNameClash> findNameClashes(const QStringList& sources,
                                        const std::vector<TListedName>& names,
                                        const std::function<bool()>& cancelled) {
    const int count = int(std::min<size_t>(size_t(sources.size()), names.size()));
    std::vector<TNameClash> clashes(static_cast<size_t>(count));
    QHash<QString, int> firstByTarget;
    firstByTarget.reserve(count);
    for (int i = 0; i < count; ++i) {
        if (cancelled && i % kCancelStride == 0 && cancelled())
            return {};
        const TListedName& name = names[size_t(i)];
        TNameClash& clash = clashes[size_t(i)];
        if (!name.Error.isEmpty()) {
            clash = {TNameClashKind::Refused, -1, name.Error};
            continue;
        }
        const QString warning = incorrectPathWarning(name.Target);
        if (!warning.isEmpty()) {
            clash = {TNameClashKind::IncorrectPath, -1, warning};
            continue;
        }
        if (platform::samePath(name.Target, sources.at(i)))
            continue;
        const QString key = targetKey(name.Target);
        if (const auto found = firstByTarget.constFind(key); found != firstByTarget.cend()) {
            const int first = found.value();
            clash = {TNameClashKind::SharedTarget, first, QString()};
            if (clashes[size_t(first)].Kind == TNameClashKind::None ||
                clashes[size_t(first)].Kind == TNameClashKind::ExistingTarget)
                clashes[size_t(first)] = {TNameClashKind::SharedTarget, i, QString()};
            continue;
        }
        firstByTarget.insert(key, i);
        if (name.TargetTaken)
            clash = {TNameClashKind::ExistingTarget, -1, QString()};
    }
    return clashes;
}

} // namespace zentavo
