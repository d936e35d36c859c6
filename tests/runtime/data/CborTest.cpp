/*
 * Drives the reader over hand-made bytes. Each read takes one item from the front, and the head of
 * an array or map gives only its length, leaving the contents to the reads that follow. Damaged
 * data, a length the data cannot hold and an item of another kind must end in the same exception.
 */
#include "runtime/data/Cbor.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace vel {
namespace {

// Built byte by byte because the data holds zeros, at which a string made from a plain literal
// would end.
std::string bytes(std::initializer_list<int> values)
{
    std::string text;
    for (const int value : values)
        text.push_back(static_cast<char>(value));
    return text;
}

TEST(Cbor, ReadsNumbersOfEveryWidthAndForm)
{
    // Up to 23 a number sits in the first byte; 0x18 to 0x1B announce 1, 2, 4 or 8 further bytes.
    // Negative numbers are stored as -1 minus the value, so 38 FF is -1 - 255 = -256. F9 starts a
    // half-precision float, of which 00 01 is the smallest above zero, 2 to the power of -24.
    const struct {
        std::string encoded;
        double value;
    } cases[] = {
        {bytes({0x00}), 0},
        {bytes({0x17}), 23},
        {bytes({0x18, 0x18}), 24},
        {bytes({0x19, 0x01, 0x00}), 256},
        {bytes({0x1A, 0x00, 0x01, 0x00, 0x00}), 65536},
        {bytes({0x1B, 0, 0, 0, 1, 0, 0, 0, 0}), 4294967296.0},
        {bytes({0x20}), -1},
        {bytes({0x38, 0xFF}), -256},
        {bytes({0xF9, 0x3C, 0x00}), 1},
        {bytes({0xF9, 0xC4, 0x00}), -4},
        {bytes({0xF9, 0x00, 0x01}), 5.960464477539063e-8},
        {bytes({0xF9, 0x7C, 0x00}), std::numeric_limits<double>::infinity()},
        {bytes({0xFA, 0x3F, 0xC0, 0x00, 0x00}), 1.5},
        {bytes({0xFB, 0x3F, 0xF1, 0x99, 0x99, 0x99, 0x99, 0x99, 0x9A}), 1.1},
    };
    for (const auto& [encoded, value] : cases) {
        CborReader in(encoded);
        EXPECT_EQ(in.number(), value) << value;
        EXPECT_TRUE(in.atEnd()) << value;
    }
    // Kept out of the table because NaN does not equal itself.
    const std::string nanBytes = bytes({0xF9, 0x7E, 0x00});
    CborReader nan(nanBytes);
    EXPECT_TRUE(std::isnan(nan.number()));
    const std::string negativeBytes = bytes({0x39, 0x01, 0x00});
    CborReader negative(negativeBytes);
    EXPECT_EQ(negative.integer(), -257);
}

TEST(Cbor, PassesOverWhatItIsNotAskedFor)
{
    // [1, {"a": [2, 3], "b": true}, "xy"], then 7.
    const std::string nested =
        bytes({0x83, 0x01, 0xA2, 0x61, 'a', 0x82, 0x02, 0x03, 0x61, 'b', 0xF5, 0x62, 'x', 'y', 0x07});
    CborReader in(nested);
    EXPECT_EQ(in.arrayLength(), 3U);
    // The first skip passes the 1, the second the whole map with the array inside it.
    in.skip();
    in.skip();
    EXPECT_EQ(in.text(), "xy");
    EXPECT_EQ(in.unsignedInteger(), 7U);
    EXPECT_TRUE(in.atEnd());

    const std::string pair = bytes({0xA1, 0x64, 'k', 'i', 'n', 'd', 0xF4});
    CborReader map(pair);
    EXPECT_EQ(map.mapLength(), 1U);
    EXPECT_EQ(map.text(), "kind");
    EXPECT_FALSE(map.boolean());
}

TEST(Cbor, DamageIsAnErrorAndNeverARequestForMemory)
{
    // The read happens inside the expectation, so building the reader must not throw even for
    // empty data.
    const auto damaged = [](const std::string& encoded, auto read) {
        CborReader in(encoded);
        EXPECT_THROW(read(in), CborReader::Damaged);
    };
    const auto length = [](CborReader& in) { return in.arrayLength(); };
    const auto skip = [](CborReader& in) {
        in.skip();
        return 0;
    };
    damaged(bytes({}), skip);
    damaged(bytes({0x19, 0x01}), [](CborReader& in) { return in.number(); });
    damaged(bytes({0x63, 'a', 'b'}), [](CborReader& in) { return in.text(); });
    // Lengths that the data cannot hold, as a flipped bit makes them.
    damaged(bytes({0x9B, 0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}), length);
    // The head claims 0x10000000 pairs, but only two bytes follow.
    damaged(bytes({0xBA, 0x10, 0x00, 0x00, 0x00, 0x01, 0x02}), skip);
    damaged(bytes({0x82, 0x01}), [](CborReader& in) {
        in.skip();
        return 0;
    });
    // Of unstated length, or of another kind.
    damaged(bytes({0x9F, 0x01, 0xFF}), length);
    damaged(bytes({0x61, 'a'}), [](CborReader& in) { return in.number(); });
    damaged(bytes({0x01}), [](CborReader& in) { return in.boolean(); });
    // An unsigned value of 64 set bits is well formed, but too large for a signed integer.
    damaged(bytes({0x1B, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}), [](CborReader& in) { return in.integer(); });
}

} // namespace
} // namespace vel
