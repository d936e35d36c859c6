#pragma once

#include "runtime/core/Geometry.h"

#include <cstdint>
#include <vector>

namespace vel {

/// Which parts of a picture take taps: a coarse grid laid over it.
struct HitMask {
    int columns = 0;
    int rows = 0;
    /// The cells, counted row by row, at which a miss turns into a hit or a hit into a miss.
    std::vector<std::uint32_t> edges;

    /// Whether the point is hit when the grid covers `area`.
    bool covers(const Rect& area, Point point) const;
};

} // namespace vel
