/*
 * Compares the codec with byte strings written as spaced hexadecimal text. One table of values and
 * encodings serves both directions and is then cut short byte by byte to test truncation. The
 * remaining tests feed in bytes that the encoder's table does not contain, and values that
 * encoding must refuse because decoding could not restore them.
 */
#include "runtime/data/Amf3.h"

#include "runtime/core/Error.h"

#include <sstream>

#include <gmock/gmock.h>

namespace vel {
namespace {

using List = Value::List;
using testing::HasSubstr;
using testing::ThrowsMessage;

Bytes hex(const std::string& text)
{
    std::istringstream in(text);
    Bytes bytes;
    for (int byte = 0; in >> std::hex >> byte;)
        bytes.push_back(byte);
    return bytes;
}

std::string repeat(const std::string& text, int count)
{
    std::string all;
    while (count-- > 0)
        all += text;
    return all;
}

struct Tag : Externalizable {
    std::uint8_t number = 0;

    std::string alias() const override { return "T"; }
    void writeExternal(Bytes& out) const override { out.push_back(number); }
    void readExternal(std::span<const std::uint8_t>& in) override
    {
        if (in.empty())
            throw Error("The tag is cut short");
        number = in.front();
        in = in.subspan(1);
    }
};

Value tag(std::uint8_t number)
{
    // Runs on each call, and the table calls it twice, so registering an alias again must be
    // accepted.
    Amf3::registerAlias("T", [] { return std::make_shared<Tag>(); });
    const auto object = std::make_shared<Tag>();
    object->number = number;
    return {object};
}

/// Worked out by hand from the format.
std::vector<std::pair<Value, const char*>> knownEncodings()
{
    // Integers carry seven bits a byte, but a fourth byte carries eight: 128 is 81 00, and
    // 0x10000000 no longer fits 29 signed bits and becomes a double. A length is doubled plus one,
    // while an even number refers back: in the list of strings, "b" is entry 1, so its repeat is
    // 06 02. Empty strings take no entry. Records and tags share one table of traits, so the
    // second tag is 0A 01 and the second record 0A 05.
    return {
        {{}, "01"},
        {false, "02"},
        {true, "03"},
        {127, "04 7F"},
        {128, "04 81 00"},
        {0x4000, "04 81 80 00"},
        {0x1FFFFF, "04 FF FF 7F"},
        {0x200000, "04 80 C0 80 00"},
        {0xFFFFFFF, "04 BF FF FF FF"},
        {-1, "04 FF FF FF FF"},
        {-0x10000000, "04 C0 80 80 00"},
        {0x10000000, "05 41 B0 00 00 00 00 00 00"},
        {1.5, "05 3F F8 00 00 00 00 00 00"},
        {"é", "06 05 C3 A9"},
        {List{"", "a", "b", "", "b"}, "09 0B 01  06 01  06 03 61  06 03 62  06 01  06 02"},
        {Value::record({{"a", Value::record({{"a", "a"}})}}), "0A 0B 01  03 61  0A 01 00 06 00 01  01"},
        {List{tag(7), Value::record(), tag(8), Value::record()},
         "09 09 01  0A 07 03 54 07  0A 0B 01 01  0A 01 08  0A 05 01"},
    };
}

TEST(Amf3, WritesAndReadsTheBytesOfTheFormat)
{
    for (const auto& [value, bytes] : knownEncodings()) {
        EXPECT_EQ(Amf3::encode(value), hex(bytes)) << bytes;
        EXPECT_EQ(Amf3::decode(hex(bytes)), value) << bytes;
    }
}

TEST(Amf3, ReadsSealedFieldsAndObjectReferencesOfOtherWriters)
{
    const Value one = Value::record({{"x", 1}});
    // 0x13 is 19: an inline trait with one sealed field, x, and no dynamic ones. The list itself
    // is object 0, so 0A 02 means object 1, the first record again. 0A 01 reuses the trait and
    // gives only the value 2. The closing 00 is read as an empty value.
    EXPECT_EQ(Amf3::decode(hex("09 09 01  0A 13 01 03 78 04 01  0A 02  0A 01 04 02  00")),
              Value(List{one, one, Value::record({{"x", 2}}), {}}));
}

TEST(Amf3, RefusesEveryTruncation)
{
    for (const auto& [value, text] : knownEncodings()) {
        for (Bytes bytes = hex(text); !bytes.empty();) {
            // Shortened before the first decode, so the last one gets no bytes at all.
            bytes.pop_back();
            EXPECT_THROW(Amf3::decode(bytes), Error) << text << " cut to " << bytes.size();
        }
    }
}

TEST(Amf3, RefusesHostileData)
{
    // Forty lists, each of which holds the next one twice.
    std::ostringstream doubling;
    // The innermost, empty list is object 40, and each line of the loop closes one outer list with
    // a reference to the object after it. About 200 bytes would unfold into 2 to the power of 40
    // lists.
    doubling << repeat("09 05 01 ", 40) << "09 01 01" << std::hex;
    for (int inner = 40; inner > 0; --inner)
        doubling << " 09 " << inner * 2;
    const std::string tower = repeat("09 03 01 ", 100);

    // Depth counts through references: the second tower ends in object 1, the top of the first, so
    // 201 levels arise although the bytes nest only 101 deep. The last case repeats one text of
    // 8191 characters 8191 times, about 67 million characters from under 25,000 bytes.
    const std::vector<std::pair<std::string, const char*>> cases{
        {"09 03 01 09 00", "contains itself"},
        {"0A 0B 01 03 61 0A 00 01", "contains itself"},
        {"06 00", "does not hold"},
        {"09 02", "does not hold"},
        {"0A 05", "does not hold"},
        {"0A 07 03 58", "unknown alias"},
        {"20", "unknown kind"},
        {"06 FF FF FF FF", "cut short"},
        {"09 FF FF FF FF 01", "cut short"},
        {repeat("09 03 01 ", 50'000), "too deeply"},
        {"09 05 01 " + tower + "01 " + tower + "09 02", "too deeply"},
        {doubling.str(), "too large"},
        {"09 FF 7F 01  06 FF 7F " + repeat("61 ", 8191) + repeat("06 00 ", 8190), "too large"},
    };
    for (const auto& hostile : cases) {
        EXPECT_THAT([&] { Amf3::decode(hex(hostile.first)); }, ThrowsMessage<Error>(HasSubstr(hostile.second)))
            << hostile.first.substr(0, 40);
    }
}

TEST(Amf3, DoesNotWriteWhatCouldNotBeReadBack)
{
    Value deep;
    // 128 nested records are the most that may be written, and they must also be readable; one
    // more throws. An empty key throws because an empty name marks the end of a record.
    for (int depth = 0; depth < 128; ++depth)
        deep = Value::record({{"in", deep}});
    EXPECT_EQ(Amf3::decode(Amf3::encode(deep)), deep);
    EXPECT_THROW(Amf3::encode(Value::record({{"in", deep}})), Error);
    EXPECT_THROW(Amf3::encode(Value::record({{"", 1}})), Error);
}

} // namespace
} // namespace vel
