// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "project/project_error.h"

#include <functional>
#include <string>

// The message of the ProjectError an action throws, or "no error".
inline std::string projectErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const zentavo::ProjectError& e) {
        return e.message().toStdString();
    }
    return "no error";
}
