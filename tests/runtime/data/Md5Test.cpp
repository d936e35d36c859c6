/*
 * Checks the digests of no bytes and of "abc", written as lowercase hexadecimal text.
 */
#include "runtime/data/Md5.h"

#include "runtime/data/Bytes.h"

#include <gtest/gtest.h>

namespace vel {

TEST(Md5, GivesThePublishedDigests)
{
    EXPECT_EQ(md5({}), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(md5(Bytes{'a', 'b', 'c'}), "900150983cd24fb0d6963f7d28e17f72");
}

} // namespace vel
