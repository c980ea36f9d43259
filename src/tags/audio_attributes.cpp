// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/audio_attributes.h"

#include <cmath>

namespace zentavo {

// Gets kilobits per second from the audio bytes per second: for example, 1000 bytes over 1 second
// gives 1000 / 125 = 8.
int TDSFInfo::BitRate() const {
    if (PlayTime <= 0) {
        return 0;
    }
    const double bytes = double(SampleCount) * ChannelNumber * BitsPerSample / 8;
    return static_cast<int>(std::lround(bytes / PlayTime / 125));
}

} // namespace zentavo
