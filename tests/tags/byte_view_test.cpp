// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/byte_view.h"
#include "tags/unsynchronisation.h"

#include <gtest/gtest.h>

using zentavo::ByteView;

TEST(ByteViewTest, NumbersInsideTheViewAreDecoded) {
    const QByteArray bytes("\x01\x02\x03\x04\x05\x06\x07\x08", 8);
    const ByteView view(bytes);
    // Big-endian readers take the first byte as most significant and little-endian readers the
    // last; u24be(1) reads the bytes 02 03 04.
    EXPECT_EQ(view.u16be(0), 0x0102);
    EXPECT_EQ(view.u24be(1), 0x020304u);
    EXPECT_EQ(view.u32be(0), 0x01020304u);
    EXPECT_EQ(view.u16le(0), 0x0201);
    EXPECT_EQ(view.u32le(4), 0x08070605u);
    EXPECT_EQ(view.u64le(0), 0x0807060504030201ull);
    // Syncsafe values use 7 bits of each byte: four 0x7F bytes give 28 one-bits, and 00 00 02 01
    // gives 2 × 128 + 1 = 257.
    EXPECT_EQ(ByteView(QByteArrayView("\x7F\x7F\x7F\x7F", 4)).syncsafe32(0), 0x0FFFFFFFu);
    EXPECT_EQ(ByteView(QByteArrayView("\x00\x00\x02\x01", 4)).syncsafe32(0), 257u);
}

TEST(ByteViewTest, ReadsPastTheEndGiveZeroOrFewerBytes) {
    const QByteArray bytes("\x01\x02\x03", 3);
    const ByteView view(bytes);
    // A number that does not fit whole in the view reads as 0 rather than as a partial value.
    EXPECT_EQ(view.u32be(0), 0u);
    EXPECT_EQ(view.u16le(2), 0);
    EXPECT_EQ(view.byteAt(3), 0);
    EXPECT_EQ(view.byteAt(-1), 0);
    EXPECT_EQ(view.u64le(0), 0u);
    // slice clamps its length to the bytes left, so asking for 100 bytes from offset 1 of three
    // gives two. A negative start gives an empty slice.
    EXPECT_EQ(view.slice(1, 100).size(), 2);
    EXPECT_TRUE(view.slice(3).isEmpty());
    EXPECT_TRUE(view.slice(-2, 1).isEmpty());
    EXPECT_FALSE(view.matchesAt(2, "\x03\x04"));
    EXPECT_EQ(view.indexOf('\x03', 5), -1);
}

TEST(UnsynchronisationTest, RemovesOnlyZeroBytesThatFollowFF) {
    // Only a zero that directly follows 0xFF is removed. In FF 00 00 the second zero stays, and a
    // zero before FF is left alone.
    EXPECT_EQ(zentavo::removeUnsynchronisation(QByteArrayView("\xFF\x00\xE0", 3)),
              QByteArray("\xFF\xE0", 2));
    EXPECT_EQ(zentavo::removeUnsynchronisation(QByteArrayView("\xFF\x00\x00", 3)),
              QByteArray("\xFF\x00", 2));
    EXPECT_EQ(zentavo::removeUnsynchronisation(QByteArrayView("\x00\xFF", 2)),
              QByteArray("\x00\xFF", 2));
}
