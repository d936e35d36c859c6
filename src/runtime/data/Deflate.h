#pragma once

#include "runtime/data/Bytes.h"

#include <span>

/// Raw DEFLATE (RFC 1951), without header or trailer.
namespace vel::Deflate {

Bytes compress(std::span<const std::uint8_t> bytes);
/// Throws an Error on a broken or unfinished stream, and beyond 16 MiB of output.
Bytes inflate(std::span<const std::uint8_t> bytes);

} // namespace vel::Deflate
