// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// The new names of a whole file list at a glance: each file's new name as a run plans it, and the
// names a run would stumble over.
namespace zentavo {

class TRenamingRules;

// A file's new name and where it goes, as the run plans it.
struct TListedName {
    QString NewFileName; // empty when Error is set
    QString Target;      // the full target path; empty when Error is set
    QString Error;       // the action error or the path error of the new name
    // Another entry than the file itself is at the target (looked up on disk when asked for).
    bool TargetTaken = false;
};

// The plan of the file at the 0-based position; with checkDisk, a target other than the source
// path is looked up on disk. Never throws.
TListedName listedName(const TRenamingRules& rules, int fileIndex, const QString& sourcePath,
                       const QString& targetDir, bool checkDisk);

// Sets TargetTaken of every name as listedName with checkDisk sets it (names[i] is the plan of
// sources[i]), with a folder that many targets share read once instead of each target looked up.
// False when cancelled() says so part of the way, the names then partly marked. Never throws.
bool markTakenTargets(const QStringList& sources, std::vector<TListedName>& names,
                      const std::function<bool()>& cancelled = {});

enum class TNameClashKind {
    None,
    Refused,        // the run refuses the name (an action error or an invalid path)
    IncorrectPath,  // the target path is malformed ("Incorrect path.")
    SharedTarget,   // another file of the list goes to the same target
    ExistingTarget, // the target exists and is not the file itself
    WaitsForMove,   // no clash: the target is another file of a moving run that moves away first
};

// Whether the kind stops the file from reaching its target.
inline bool isNameClash(TNameClashKind kind) {
    return kind != TNameClashKind::None && kind != TNameClashKind::WaitsForMove;
}

struct TNameClash {
    TNameClashKind Kind = TNameClashKind::None;
    // SharedTarget: the other file's 0-based position (the first one found); WaitsForMove: the
    // position of the file whose name the target is.
    int OtherIndex = -1;
    QString Text; // Refused, IncorrectPath: the engine's message
};

// The clash of every file of the list; names[i] is the plan of sources[i]. A file that keeps its
// path never clashes with another. Targets are compared by the platform's rule for paths; a
// shared target outranks a taken one. In a moving run, files make room for each other: a target
// taken by another file of the list that moves away (at the end of its chain of such waits, or in
// a cycle of them) is WaitsForMove; a chain that ends at a file that cannot move leaves every file
// on it an ExistingTarget. Copies never make room. Returns an empty list when cancelled() says so
// part of the way. Never throws.
std::vector<TNameClash> findNameClashes(const QStringList& sources,
                                        const std::vector<TListedName>& names, bool moving,
                                        const std::function<bool()>& cancelled = {});

} // namespace zentavo
