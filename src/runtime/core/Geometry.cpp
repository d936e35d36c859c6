/*
 * Computes unions, overlaps and mapped boxes of rectangles, and the product and inverse of affine
 * maps.
 */
#include "runtime/core/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vel {

Rect Rect::united(const Rect& other) const
{
    if (empty() || other.empty())
        return empty() ? other : *this;
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Rect Rect::intersected(const Rect& other) const
{
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    const Rect common{left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
    // Rectangles that are apart or merely touch give a width or height of zero or less; they all
    // end as the same zero rectangle.
    return common.empty() ? Rect{} : common;
}

Rect Matrix::apply(const Rect& rect) const
{
    // The two edges are mapped as vectors from the mapped corner, and their negative parts shift
    // the start of the box. A quarter turn (a 0, b 1, c -1, d 0) of a 10 by 20 rectangle at 0, 0
    // gives edges (0, 10) and (-20, 0), so the box starts at -20, 0 and measures 20 by 10.
    const Point origin = apply(Point{rect.x, rect.y});
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    return {origin.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            origin.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

Matrix Matrix::operator*(const Matrix& inner) const
{
    const Point origin = apply(Point{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

double Matrix::scale() const { return std::max(std::hypot(a, b), std::hypot(c, d)); }

Matrix Matrix::inverted() const
{
    const double det = a * d - b * c;
    if (det == 0)
        return {0, 0, 0, 0, std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

} // namespace vel
