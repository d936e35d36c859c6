/*
 * Stores a key as a two-byte length, high byte first, followed by its bytes: a key of 300 bytes
 * starts with 1 and 44.
 */
#include "framework/utils/KeyedReference.h"

#include "runtime/core/Error.h"

namespace vel {

void KeyedReference::writeExternal(Bytes& out) const
{
    if (key_.size() > 0xFFFF)
        throw Error("The key of a " + alias() + " is longer than 65535 bytes");
    out.push_back(static_cast<std::uint8_t>(key_.size() >> 8));
    out.push_back(static_cast<std::uint8_t>(key_.size()));
    out.insert(out.end(), key_.begin(), key_.end());
}

void KeyedReference::readExternal(std::span<const std::uint8_t>& in)
{
    // Returns the next `count` bytes and moves `in` past them, so that the caller continues
    // reading right after the key.
    const auto take = [&](std::size_t count) {
        if (in.size() < count)
            throw Error("The key of a " + alias() + " is cut short");
        return std::exchange(in, in.subspan(count)).first(count);
    };
    const auto length = take(2);
    const auto text = take(std::size_t{length[0]} << 8 | length[1]);
    key_.assign(text.begin(), text.end());
}

} // namespace vel
