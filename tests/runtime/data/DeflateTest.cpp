/*
 * Checks raw deflate data, which has no header or checksum around it, and the limit on inflated
 * size.
 */
#include "runtime/data/Deflate.h"

#include "runtime/core/Error.h"

#include <gtest/gtest.h>

namespace vel {
namespace {

TEST(Deflate, IsTheRawFormat)
{
    // One final stored block: length 2, then its complement FD FF, then the two bytes.
    EXPECT_EQ(Deflate::inflate(Bytes{0x01, 0x02, 0x00, 0xFD, 0xFF, 'h', 'i'}), (Bytes{'h', 'i'}));
    EXPECT_EQ(Deflate::compress(Bytes{'a'}), (Bytes{0x4B, 0x04, 0x00}));
}

TEST(Deflate, RefusesBrokenAndUnfinishedStreams)
{
    // The low three bits of 07 mark a final block of the reserved type 3.
    EXPECT_THROW(Deflate::inflate(Bytes{0x07, 0x00}), Error);
    for (Bytes stream = Deflate::compress(Bytes(50'000, 'x')); !stream.empty();) {
        stream.pop_back();
        EXPECT_THROW(Deflate::inflate(stream), Error) << stream.size();
    }
}

TEST(Deflate, InflatesSixteenMebibytesAndNoMore)
{
    Bytes large(16 << 20, 'x');
    EXPECT_TRUE(Deflate::inflate(Deflate::compress(large)) == large);
    large.push_back('x');
    EXPECT_THROW(Deflate::inflate(Deflate::compress(large)), Error);
}

} // namespace
} // namespace vel
