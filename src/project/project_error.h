// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/error.h"

// The error of the project document: an unreadable or malformed project file, a failed save, or
// a misuse of the edit history. It carries the message the user or the caller is shown.
namespace zentavo {

class ProjectError : public Error {
public:
    using Error::Error;
};

} // namespace zentavo
