// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/error.h"

// The error an export raises, with the message the user is shown ("ExpErr-00001: ..." for the
// export library's own errors, the system's reason for file errors).
namespace zentavo {

class EktExportError : public Error {
public:
    using Error::Error;
};

} // namespace zentavo
