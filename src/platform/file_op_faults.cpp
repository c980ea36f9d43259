// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/file_op_faults.h"

namespace zentavo::platform {

// Made on first use, and every caller shares this one instance.
FileOpFaults& fileOpFaults() {
    static FileOpFaults faults;
    return faults;
}

} // namespace zentavo::platform
