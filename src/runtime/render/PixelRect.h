#pragma once

#include "runtime/core/Geometry.h"

#include <algorithm>
#include <vector>

namespace vel {

/// A rectangle of whole pixels.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    /// Every pixel that the rectangle touches.
    static PixelRect around(const Rect& rect);
    /// Each edge moved to the nearest pixel boundary, so that rectangles that meet still meet.
    static PixelRect nearest(const Rect& rect);

    bool operator==(const PixelRect&) const = default;
    int right() const { return x + width; }
    int bottom() const { return y + height; }
    bool empty() const { return width <= 0 || height <= 0; }
    long area() const { return static_cast<long>(width) * height; }
    Rect rect() const { return {1.0 * x, 1.0 * y, 1.0 * width, 1.0 * height}; }
    bool contains(const PixelRect& other) const { return intersected(other) == other; }
    PixelRect grown(int margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }
    PixelRect moved(int right, int down) const { return {x + right, y + down, width, height}; }
    PixelRect united(const PixelRect& other) const
    {
        if (empty() || other.empty())
            return empty() ? other : *this;
        const int left = std::min(x, other.x);
        const int top = std::min(y, other.y);
        return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
    }
    PixelRect intersected(const PixelRect& other) const
    {
        const int left = std::max(x, other.x);
        const int top = std::max(y, other.y);
        const PixelRect common{left, top, std::min(right(), other.right()) - left,
                               std::min(bottom(), other.bottom()) - top};
        return common.empty() ? PixelRect{} : common;
    }
    /// What is left of it outside `hole`, in up to four rectangles that do not overlap.
    std::vector<PixelRect> without(const PixelRect& hole) const;
};

} // namespace vel
