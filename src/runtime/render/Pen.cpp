/*
 * Wraps the few Cairo calls that the renderer needs, converting its matrices, colours and
 * surfaces, with a context that is destroyed along with the Pen.
 */
#include "runtime/render/Pen.h"

namespace vel {

Pen::Pen(const Surface& target) : context_(cairo_create(target.surface()), cairo_destroy) {}

void Pen::transform(const Matrix& matrix) const
{
    const cairo_matrix_t converted{matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty};
    cairo_transform(*this, &converted);
}

void Pen::addRectangle(const Rect& rect) const { cairo_rectangle(*this, rect.x, rect.y, rect.width, rect.height); }

void Pen::setColour(Colour colour, double alpha) const
{
    // For 0xFF8000, a shift of 8 yields 128 / 255, about 0.5.
    const auto channel = [colour](int shift) { return (colour >> shift & 0xFF) / 255.0; };
    cairo_set_source_rgba(*this, channel(16), channel(8), channel(0), alpha);
}

void Pen::paint(const Surface& image, double alpha, cairo_filter_t filter) const
{
    if (!image)
        return;
    cairo_set_source_surface(*this, image.surface(), 0, 0);
    // The filter belongs to the source pattern, so it has to be set after the source.
    cairo_pattern_set_filter(cairo_get_source(*this), filter);
    cairo_paint_with_alpha(*this, alpha);
}

} // namespace vel
