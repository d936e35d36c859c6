#pragma once

namespace vel {

/// A position, a size or a pair of factors.
struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    bool operator==(const Rect&) const = default;
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    bool empty() const { return width <= 0 || height <= 0; }
    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }

    /// An empty rectangle adds nothing, wherever it lies.
    Rect united(const Rect& other) const;
    Rect intersected(const Rect& other) const;
};

/// An affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static Matrix translation(Point by) { return {.tx = by.x, .ty = by.y}; }
    static Matrix scaling(Point by) { return {.a = by.x, .d = by.y}; }

    bool operator==(const Matrix&) const = default;
    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The bounding box of the mapped rectangle.
    Rect apply(const Rect& rect) const;
    /// `inner` first, then this.
    Matrix operator*(const Matrix& inner) const;
    /// The larger of the factors by which it stretches the two axes.
    double scale() const;
    /// A map that squashes everything flat has no inverse; its result then lies in no rectangle.
    Matrix inverted() const;
};

} // namespace vel
