// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/movie_header.h"

#include "tags/byte_view.h"

namespace zentavo {

namespace {

// The type is the box's four-character code; bodyStart follows the 8- or 16-byte header, and end
// is one past the box's last byte.
struct Box {
    QByteArray type;
    qint64 bodyStart = 0;
    qint64 end = 0;
};

// The box at offset inside [offset, limit); no value when its header does not fit or its size is
// smaller than its header or reaches past the limit.
std::optional<Box> boxAt(TagSource& source, qint64 offset, qint64 limit) {
    if (limit - offset < 8)
        return std::nullopt;
    // Sixteen bytes are read so that a 64-bit size fits; near the end of the source fewer may come
    // back.
    const QByteArray head = source.read(offset, 16);
    const ByteView view(head);
    if (view.size() < 8)
        return std::nullopt;
    quint64 size = view.u32be(0);
    qint64 header = 8;
    // A size of 1 means the real size is the 64-bit number in bytes 8 to 15, after a 16-byte
    // header.
    if (size == 1) {
        if (view.size() < 16)
            return std::nullopt;
        size = (quint64(view.u32be(8)) << 32) | view.u32be(12);
        header = 16;
    } else if (size == 0) {
        size = quint64(limit - offset); // the box runs to the end
    }
    if (size < quint64(header) || size > quint64(limit - offset))
        return std::nullopt;
    return Box{head.mid(4, 4), offset + header, offset + qint64(size)};
}

// The search walks sibling boxes, each starting at the previous one's end. Because every size is
// at least its header, each step moves forward, and it stops at the first unreadable box or after
// kMaxMovieBoxes.
std::optional<Box> findBox(TagSource& source, qint64 from, qint64 limit, const char* type) {
    qint64 offset = from;
    for (int n = 0; n < kMaxMovieBoxes; ++n) {
        const std::optional<Box> box = boxAt(source, offset, limit);
        if (!box)
            return std::nullopt;
        if (box->type == type)
            return box;
        offset = box->end;
    }
    return std::nullopt;
}

} // namespace

std::optional<TMovieHeader> readMovieHeader(TagSource& source) {
    const std::optional<Box> movie = findBox(source, 0, source.size(), "moov");
    if (!movie)
        return std::nullopt;
    // mvhd is looked for only among the direct children of moov.
    const std::optional<Box> header = findBox(source, movie->bodyStart, movie->end, "mvhd");
    if (!header)
        return std::nullopt;
    const QByteArray body =
        source.read(header->bodyStart, std::min<qint64>(header->end - header->bodyStart, 32));
    const ByteView view(body);
    TMovieHeader out;
    quint32 timescale = 0;
    quint64 duration = 0;
    // The body starts with a version byte and three flag bytes. Version 1 holds a 64-bit creation
    // time at 4, the timescale at 20 and a 64-bit duration at 24; any other version is read as
    // version 0, with 32-bit creation at 4, timescale at 12 and duration at 16.
    if (view.byteAt(0) == 1) {
        if (view.size() < 32)
            return std::nullopt;
        out.CreatedSeconds = (quint64(view.u32be(4)) << 32) | view.u32be(8);
        timescale = view.u32be(20);
        duration = (quint64(view.u32be(24)) << 32) | view.u32be(28);
    } else {
        if (view.size() < 20)
            return std::nullopt;
        out.CreatedSeconds = view.u32be(4);
        timescale = view.u32be(12);
        duration = view.u32be(16);
    }
    // All-ones durations, which the format uses for an unknown length, and a zero timescale give
    // no duration; a timescale of 600 with 7200 units gives 12 seconds.
    if (timescale > 0 && duration != 0xffffffffu && duration != ~quint64(0))
        out.DurationSeconds = double(duration) / timescale;
    return out;
}

} // namespace zentavo
