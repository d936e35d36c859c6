/*
 * Converts rectangles with fractional edges to whole pixels and cuts one pixel rectangle out of
 * another.
 */
#include "runtime/render/PixelRect.h"

#include <cmath>

namespace vel {
namespace {

/// Rounding errors must not claim a pixel.
constexpr double kSlack = 1e-4;

PixelRect between(double left, double top, double right, double bottom)
{
    // Far beyond any display, and still safe to add. fmax also turns a NaN into a number.
    constexpr double kLimit = 1 << 22;
    const auto whole = [&](double value) { return static_cast<int>(std::fmin(std::fmax(value, -kLimit), kLimit)); };
    // The size comes from the converted edges, so neighbours that share an edge still share it.
    return {whole(left), whole(top), whole(right) - whole(left), whole(bottom) - whole(top)};
}

} // namespace

PixelRect PixelRect::around(const Rect& rect)
{
    // A right edge at 10.00005 gives 10, not 11.
    return between(std::floor(rect.x + kSlack), std::floor(rect.y + kSlack), std::ceil(rect.right() - kSlack),
                   std::ceil(rect.bottom() - kSlack));
}

std::vector<PixelRect> PixelRect::without(const PixelRect& hole) const
{
    const PixelRect cut = intersected(hole);
    if (cut.empty())
        return empty() ? std::vector<PixelRect>{} : std::vector{*this};
    std::vector<PixelRect> left;
    const auto keep = [&](PixelRect piece) {
        if (!piece.empty())
            left.push_back(piece);
    };
    // Full strips above and below, and the sides between them: a 4 by 4 hole at (3, 3) in 10 by 10
    // leaves 10 by 3, 3 by 4, 3 by 4 and 10 by 3.
    keep({x, y, width, cut.y - y});
    keep({x, cut.y, cut.x - x, cut.height});
    keep({cut.right(), cut.y, right() - cut.right(), cut.height});
    keep({x, cut.bottom(), width, bottom() - cut.bottom()});
    return left;
}

PixelRect PixelRect::nearest(const Rect& rect)
{
    // Halves always go up, also below zero, so a shape from -0.5 to 0.5 stays one pixel wide;
    // std::round would make it two.
    const auto round = [](double value) { return std::floor(value + 0.5); };
    return between(round(rect.x), round(rect.y), round(rect.right()), round(rect.bottom()));
}

} // namespace vel
