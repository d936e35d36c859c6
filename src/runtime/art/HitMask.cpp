/*
 * Tests a point against a run-length mask, where an odd number of edges up to its cell means a
 * hit.
 */
#include "runtime/art/HitMask.h"

#include <algorithm>

namespace vel {

bool HitMask::covers(const Rect& area, Point point) const
{
    if (!area.contains(point))
        return false;
    const auto column = static_cast<int>((point.x - area.x) / area.width * columns);
    const auto row = static_cast<int>((point.y - area.y) / area.height * rows);
    const auto cell = static_cast<std::uint32_t>(row * columns + column);
    // The edges must be sorted. With edges 3 and 5, cells 3 and 4 are hit and cell 5 is not.
    return (std::upper_bound(edges.begin(), edges.end(), cell) - edges.begin()) % 2 == 1;
}

} // namespace vel
