// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>
#include <vector>

// Whether many paths name existing entries, as pathExists tells for one, with a folder that many
// of them share read once instead of looking each path up.
namespace zentavo::platform {

// pathExists of every path, in order (links are not followed: a dangling link exists). A folder
// with many of the paths is listed once where its file system compares names byte for byte;
// names found in the listing are looked up to confirm, names in a folder that cannot be listed
// that way are looked up one by one. Returns an empty list when cancelled() says so part of the
// way. Never throws.
std::vector<char> pathsExist(const std::vector<QString>& paths,
                             const std::function<bool()>& cancelled = {});

} // namespace zentavo::platform
