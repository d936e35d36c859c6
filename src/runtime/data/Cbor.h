#pragma once

#include "runtime/core/Error.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace vel {

/// Reads CBOR in place, an item at a time, as fast as the bytes go by: the art is read so whenever a place is built,
/// and a tree of values would take longer to make and to throw away than to read. Only items of known length.
class CborReader {
public:
    /// What the bytes cannot be, whether cut short or of another kind than was asked for.
    class Damaged : public Error {
    public:
        using Error::Error;
    };

    /// The bytes must outlive it.
    explicit CborReader(std::string_view bytes) : bytes_(bytes) {}
    explicit CborReader(std::string&&) = delete;

    /// Each reads the next item, which must be of its kind, and throws Damaged otherwise.
    std::uint64_t unsignedInteger();
    std::int64_t integer();
    /// Any integer or floating-point number.
    double number();
    bool boolean();
    std::string_view text();
    /// How many items follow, which are read next.
    std::size_t arrayLength();
    /// How many pairs of a key and its value follow.
    std::size_t mapLength();
    /// Passes over the next item, with all that it holds.
    void skip();

    bool atEnd() const { return position_ == bytes_.size(); }

private:
    enum Major : std::uint8_t {
        Unsigned = 0,
        Negative = 1,
        ByteString = 2,
        TextString = 3,
        Array = 4,
        Map = 5,
        Tag = 6,
        Simple = 7,
    };
    struct Head {
        Major major;
        std::uint8_t info;
        std::uint64_t argument;
    };

    Head head();
    /// The head of an item that must be of that kind.
    std::uint64_t expect(Major major);
    std::string_view take(std::uint64_t count);
    /// The length of a container of that many items of so many each, when the data can hold them.
    std::size_t holding(std::uint64_t count, std::uint64_t itemsEach) const;
    std::uint64_t bigEndian(int count);

    std::string_view bytes_;
    std::size_t position_ = 0;
};

} // namespace vel
