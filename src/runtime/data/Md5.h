#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace vel {

/// 32 lower-case hexadecimal digits.
std::string md5(std::span<const std::uint8_t> bytes);

} // namespace vel
