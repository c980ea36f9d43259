// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/name_clashes.h"

#include "engine/engine_error.h"
#include "engine/name_lookahead.h"
#include "engine/renaming_rules.h"
#include "engine/target_path.h"
#include "platform/existing_paths.h"
#include "platform/file_ops.h"
#include "platform/paths.h"

#include <QHash>

#include <cstdint>

namespace zentavo {

namespace {

// Files between two looks at the cancel check.
constexpr int kCancelStride = 512;

QString targetKey(const QString& target) {
    // On a case-insensitive platform the key is case-folded, so "A.txt" and "a.TXT" are the same
    // target.
    return platform::pathCaseSensitivity() == Qt::CaseSensitive ? target : target.toCaseFolded();
}

// Whether the disk decides if the plan's target is taken: it has one other than its source.
bool targetToLookUp(const TListedName& name, const QString& sourcePath) {
    // An empty target (the plan failed) or a target equal to the source path is never looked up on
    // disk.
    return !name.Target.isEmpty() && !platform::samePath(name.Target, sourcePath);
}

// Turns the taken targets of a moving run that are names of other files of the list into waits
// for those files, where the chain of waits ends at a file that moves (or closes a cycle).
void resolveWaits(const QStringList& sources, const std::vector<TListedName>& names,
                  std::vector<TNameClash>& clashes) {
    const int count = int(clashes.size());
    QHash<QString, int> bySource;
    for (int i = 0; i < count; ++i) {
        if (clashes[size_t(i)].Kind != TNameClashKind::ExistingTarget)
            continue;
        // The source index is built only when the first ExistingTarget appears. Without one, the
        // function returns below without walking.
        if (bySource.isEmpty()) {
            bySource.reserve(count);
            // Filled from the end so that, of equal sources, the lowest index wins. For sources 2
            // and 5 with the same key, 5 is inserted first and 2 overwrites it.
            for (int j = count - 1; j >= 0; --j)
                bySource.insert(targetKey(sources.at(j)), j);
        }
        const int holder = bySource.value(targetKey(names[size_t(i)].Target), -1);
        // A file is never its own holder.
        if (holder >= 0 && holder != i)
            clashes[size_t(i)] = {TNameClashKind::WaitsForMove, holder, QString()};
    }
    if (bySource.isEmpty())
        return;
    // Whether each waiting file gets to move: walk its chain to the first file that is known,
    // does not wait, or is already on the walk (a cycle, which the run breaks).
    enum class Moves : std::uint8_t { Unknown, OnWalk, Yes, No };
    // OnWalk marks the files of the chain being followed. Reaching one again closes a cycle, which
    // counts as moving. Yes and No are remembered, so later chains stop early at known files.
    std::vector<Moves> moves(size_t(count), Moves::Unknown);
    std::vector<int> walk;
    for (int i = 0; i < count; ++i) {
        int at = i;
        Moves result = Moves::Unknown;
        while (result == Moves::Unknown) {
            const TNameClash& clash = clashes[size_t(at)];
            if (moves[size_t(at)] == Moves::OnWalk || moves[size_t(at)] == Moves::Yes) {
                result = Moves::Yes;
            } else if (moves[size_t(at)] == Moves::No) {
                result = Moves::No;
            } else if (clash.Kind == TNameClashKind::WaitsForMove) {
                moves[size_t(at)] = Moves::OnWalk;
                walk.push_back(at);
                at = clash.OtherIndex;
            } else {
                // The chain ends at a file that does not wait: it moves only with no clash and a
                // target other than its source. For example, A waits for B and B's target exists
                // on disk (ExistingTarget), so the result is No. A then turns back into
                // ExistingTarget. The end file itself is not recorded here; its own turn of the
                // outer loop reaches it directly.
                const bool keepsPath = platform::samePath(names[size_t(at)].Target, sources.at(at));
                result = clash.Kind == TNameClashKind::None && !keepsPath ? Moves::Yes : Moves::No;
            }
        }
        // In a cycle A→B→A, A and B are both OnWalk when A is met again. Both become Yes and stay
        // WaitsForMove.
        for (const int waiting : walk) {
            moves[size_t(waiting)] = result;
            if (result == Moves::No)
                clashes[size_t(waiting)] = {TNameClashKind::ExistingTarget, -1, QString()};
        }
        walk.clear();
    }
}

} // namespace

TListedName listedName(const TRenamingRules& rules, int fileIndex, const QString& sourcePath,
                       const QString& targetDir, bool checkDisk) {
    const TPlannedName plan = planName(rules, fileIndex, sourcePath, targetDir, false);
    TListedName listed;
    if (plan.Failure) {
        // The plan's failure is an exception_ptr. Rethrowing it extracts the message: EngineError
        // gives its own, anything else gets a fixed text, so nothing escapes.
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
    // The disk is consulted only with checkDisk, and only for a target other than the source path.
    // An existing entry that is the source file itself does not count as taken.
    listed.TargetTaken = checkDisk && targetToLookUp(listed, sourcePath) &&
                         platform::pathExists(listed.Target) &&
                         !platform::sameExistingFile(listed.Target, sourcePath);
    return listed;
}

bool markTakenTargets(const QStringList& sources, std::vector<TListedName>& names,
                      const std::function<bool()>& cancelled) {
    const size_t count = std::min<size_t>(size_t(sources.size()), names.size());
    std::vector<QString> targets(count);
    for (size_t i = 0; i < count; ++i) {
        // Targets not to be looked up stay empty in the list given to pathsExist.
        if (targetToLookUp(names[i], sources.at(qsizetype(i))))
            targets[i] = names[i].Target;
    }
    const std::vector<char> exists = platform::pathsExist(targets, cancelled);
    // A result of another length than count is taken as a cancelled look-up.
    if (exists.size() != count)
        return false;
    for (size_t i = 0; i < count; ++i)
        names[i].TargetTaken =
            exists[i] && !platform::sameExistingFile(targets[i], sources.at(qsizetype(i)));
    return true;
}

std::vector<TNameClash> findNameClashes(const QStringList& sources,
                                        const std::vector<TListedName>& names, bool moving,
                                        const std::function<bool()>& cancelled) {
    const int count = int(std::min<size_t>(size_t(sources.size()), names.size()));
    std::vector<TNameClash> clashes(static_cast<size_t>(count));
    QHash<QString, int> firstByTarget;
    firstByTarget.reserve(count);
    for (int i = 0; i < count; ++i) {
        // Cancellation is checked at files 0, 512, 1024, and so on.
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
        // A file keeping its path stays None and never enters firstByTarget. So another file
        // aiming at that path is judged by the disk, not as a shared target.
        if (platform::samePath(name.Target, sources.at(i)))
            continue;
        const QString key = targetKey(name.Target);
        // For files 0, 3 and 7 with one target, 3 and 7 point at 0. File 0 points at 3, because at
        // 7 it is already SharedTarget and is not overwritten. A SharedTarget also replaces an
        // earlier ExistingTarget, which is how a shared target outranks a taken one.
        if (const auto found = firstByTarget.constFind(key); found != firstByTarget.cend()) {
            const int first = found.value();
            clash = {TNameClashKind::SharedTarget, first, QString()};
            if (clashes[size_t(first)].Kind == TNameClashKind::None ||
                clashes[size_t(first)].Kind == TNameClashKind::ExistingTarget)
                clashes[size_t(first)] = {TNameClashKind::SharedTarget, i, QString()};
            continue;
        }
        firstByTarget.insert(key, i);
        // Only the first claimant of a target can become ExistingTarget; later claimants are
        // already SharedTarget.
        if (name.TargetTaken)
            clash = {TNameClashKind::ExistingTarget, -1, QString()};
    }
    if (moving)
        resolveWaits(sources, names, clashes);
    return clashes;
}

} // namespace zentavo
