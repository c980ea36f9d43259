// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tags/tag_source.h"

#include <QtGlobal>

#include <optional>

// The movie header of an MP4 or QuickTime file: when the movie was made and how long it runs.
namespace zentavo {

// Boxes looked at, at most, on the top level and inside the movie box.
inline constexpr int kMaxMovieBoxes = 4096;

struct TMovieHeader {
    quint64 CreatedSeconds = 0; // since 1904-01-01 UTC; 0 when the file does not say
    double DurationSeconds = 0; // 0 when unknown
};

// Walks the boxes from the start of the source to the movie box and reads its header. Every
// declared size is checked against the source; no value for bytes that hold no movie header.
std::optional<TMovieHeader> readMovieHeader(TagSource& source);

} // namespace zentavo
