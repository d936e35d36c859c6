#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/render/Surface.h"

namespace vel {

/// A Cairo context on a Surface, in the coordinates in which the image's box lies.
class Pen {
public:
    explicit Pen(const Surface& target);

    operator cairo_t*() const { return context_.get(); }
    void transform(const Matrix& matrix) const;
    void addRectangle(const Rect& rect) const;
    void setColour(Colour colour, double alpha = 1) const;
    /// Lays the image over what is there, where its box lies.
    void paint(const Surface& image, double alpha = 1, cairo_filter_t filter = CAIRO_FILTER_BILINEAR) const;

private:
    std::unique_ptr<cairo_t, void (*)(cairo_t*)> context_;
};

} // namespace vel
