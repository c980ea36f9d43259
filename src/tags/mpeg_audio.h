// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tags/audio_attributes.h"
#include "tags/byte_view.h"

namespace zentavo {

// Decodes the four bytes of an MPEG audio frame header. False (header untouched) when the
// bytes are fewer, lack the frame sync or hold a reserved version, layer, bit rate, sample rate
// or emphasis.
bool readMpegHeader(ByteView bytes, TMpegHeader& header);

} // namespace zentavo
