#pragma once

#include <cstdint>

/// What the encoder and the decoder share of Action Message Format 3.
namespace vel::Amf3 {

enum class Marker : std::uint8_t { Undefined, Null, False, True, Integer, Double, String, Array = 9, Object };

/// The low bits of the number that follows an object's marker. Strings and arrays have only the first.
enum HeaderBit : std::uint32_t { Inline = 1, InlineTraits = 2, External = 4, Dynamic = 8 };

/// Integers and lengths have 29 bits.
constexpr std::int32_t kIntegerRange = 1 << 29;
/// Lists and records nest no deeper, so that walking a value never exhausts the stack.
constexpr int kMaxDepth = 128;

} // namespace vel::Amf3
