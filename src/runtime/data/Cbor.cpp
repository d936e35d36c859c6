/*
 * Decodes CBOR by moving position_ forward over a borrowed view of bytes. Every public reader
 * starts at head(), which splits an item's first byte into kind and size and fetches its argument,
 * and every byte passes through take(), the one place that checks the end of the data. Containers
 * give only their length, so the caller must then read or skip exactly the items they announce. A
 * reader that throws may already have consumed the head, so reading cannot resume from there.
 */
#include "runtime/data/Cbor.h"

#include <bit>
#include <cmath>
#include <limits>

namespace vel {
namespace {

// Values of Head::info when the major is Simple. From kHalf on, a floating-point number of 2, 4 or
// 8 bytes follows.
constexpr std::uint8_t kFalse = 20;
constexpr std::uint8_t kTrue = 21;
constexpr std::uint8_t kNull = 22;
constexpr std::uint8_t kUndefined = 23;
constexpr std::uint8_t kHalf = 25;
constexpr std::uint8_t kSingle = 26;
constexpr std::uint8_t kDouble = 27;

// Exponent 0 holds zero and the subnormal numbers, without the implied leading bit of 1024. For
// example, 0x3C00 has exponent 15 and fraction 0, so it gives 1024 * 2^-10 = 1.
double fromHalf(std::uint16_t bits)
{
    const int exponent = bits >> 10 & 0x1F;
    const double fraction = bits & 0x3FF;
    const double magnitude = exponent == 0    ? std::ldexp(fraction, -24)
                             : exponent == 31 ? (fraction == 0 ? std::numeric_limits<double>::infinity()
                                                               : std::numeric_limits<double>::quiet_NaN())
                                              : std::ldexp(fraction + 1024, exponent - 25);
    return bits & 0x8000 ? -magnitude : magnitude;
}

} // namespace

std::uint64_t CborReader::bigEndian(int count)
{
    const std::string_view bytes = take(static_cast<std::uint64_t>(count));
    std::uint64_t value = 0;
    for (const char byte : bytes)
        value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

std::string_view CborReader::take(std::uint64_t count)
{
    // Subtracting cannot wrap, since position_ never passes the size, whereas adding a huge count
    // to position_ could.
    if (count > bytes_.size() - position_)
        throw Damaged("the data ends within an item");
    const std::string_view taken = bytes_.substr(position_, count);
    position_ += count;
    return taken;
}

CborReader::Head CborReader::head()
{
    const auto initial = static_cast<std::uint8_t>(take(1)[0]);
    Head read{static_cast<Major>(initial >> 5), static_cast<std::uint8_t>(initial & 0x1F), 0};
    if (read.info < 24)
        read.argument = read.info;
    else if (read.info <= 27)
        read.argument = bigEndian(1 << (read.info - 24));
    else
        throw Damaged("an item of unknown or unstated length");
    return read;
}

std::uint64_t CborReader::expect(Major major)
{
    const Head read = head();
    if (read.major != major)
        throw Damaged("an item of another kind than expected");
    return read.argument;
}

std::uint64_t CborReader::unsignedInteger() { return expect(Unsigned); }

std::int64_t CborReader::integer()
{
    const Head read = head();
    constexpr auto kLargest = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    if ((read.major != Unsigned && read.major != Negative) || read.argument > kLargest)
        throw Damaged("an item that is no integer that fits");
    const auto value = static_cast<std::int64_t>(read.argument);
    // A negative item stores -1 - n, so argument 0 is -1, and the largest argument let through
    // gives exactly the smallest 64-bit integer.
    return read.major == Unsigned ? value : -1 - value;
}

double CborReader::number()
{
    const Head read = head();
    if (read.major == Unsigned)
        return static_cast<double>(read.argument);
    // Computed as a double, so arguments beyond the range of integer() are accepted too, rounded
    // to what a double can hold.
    if (read.major == Negative)
        return -1 - static_cast<double>(read.argument);
    if (read.major == Simple) {
        switch (read.info) {
        case kHalf:
            return fromHalf(static_cast<std::uint16_t>(read.argument));
        case kSingle:
            return std::bit_cast<float>(static_cast<std::uint32_t>(read.argument));
        case kDouble:
            return std::bit_cast<double>(read.argument);
        default:
            break;
        }
    }
    throw Damaged("an item that is no number");
}

bool CborReader::boolean()
{
    const Head read = head();
    if (read.major != Simple || (read.info != kFalse && read.info != kTrue))
        throw Damaged("an item that is no truth value");
    return read.info == kTrue;
}

// The view points into the reader's bytes and lives only as long as they do.
std::string_view CborReader::text() { return take(expect(TextString)); }

std::size_t CborReader::arrayLength() { return holding(expect(Array), 1); }

std::size_t CborReader::mapLength() { return holding(expect(Map), 2); }

// Dividing what is left, instead of multiplying the count, keeps a huge count from overflowing.
// With 5 bytes left, a map of 3 pairs is refused, as 5 / 2 leaves room for 2.
std::size_t CborReader::holding(std::uint64_t count, std::uint64_t itemsEach) const
{
    // Every item takes a byte at least, so that a damaged length never has room made for it.
    if (count > (bytes_.size() - position_) / itemsEach)
        throw Damaged("a container that holds more than the data");
    return static_cast<std::size_t>(count);
}

void CborReader::skip()
{
    // Items still to pass over; each container adds what it holds, so that nesting takes no stack.
    std::uint64_t pending = 1;
    // For [1, [2, 3]] pending goes from 1 to 0, then to 2 for the outer array, 1 after the number,
    // 2 again for the inner array, and 0 after its two numbers.
    while (pending > 0) {
        --pending;
        const Head read = head();
        switch (read.major) {
        case ByteString:
        case TextString:
            take(read.argument);
            break;
        case Array:
        case Map: {
            const std::uint64_t items = read.major == Map ? 2 : 1;
            pending += holding(read.argument, items) * items;
            break;
        }
        case Tag:
            // The tagged item comes right after its tag and must be passed over as well.
            ++pending;
            break;
        case Simple:
            if (read.info < 24 && read.info != kFalse && read.info != kTrue && read.info != kNull &&
                read.info != kUndefined)
                throw Damaged("an unknown simple value");
            break;
        // Integers are complete once head() has read their argument.
        default:
            break;
        }
    }
}

} // namespace vel
