// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/error.h"

// The error a grid operation raises for bad input, with the message the user is shown.
namespace zentavo {

class EktGridError : public Error {
public:
    using Error::Error;
};

} // namespace zentavo
