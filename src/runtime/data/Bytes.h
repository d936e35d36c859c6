#pragma once

#include <cstdint>
#include <vector>

namespace vel {

using Bytes = std::vector<std::uint8_t>;

} // namespace vel
