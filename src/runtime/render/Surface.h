#pragma once

#include "runtime/render/Canvas.h"
#include "runtime/render/PixelRect.h"

#include <array>
#include <cairo.h>
#include <memory>
#include <span>

namespace vel {

/// A rectangle of premultiplied 0xAARRGGBB pixels, which knows where it lies. Copies share the pixels.
class Surface {
public:
    Surface() = default;
    /// Transparent; or black, for one that stays opaque and is the faster for it.
    explicit Surface(PixelRect box, bool opaque = false);
    /// The pixels of a canvas, which must outlive it.
    explicit Surface(const Canvas& canvas);

    explicit operator bool() const { return surface_ != nullptr; }
    const PixelRect& box() const { return box_; }
    cairo_surface_t* surface() const { return surface_.get(); }
    std::size_t byteCount() const { return static_cast<std::size_t>(box_.area()) * sizeof(std::uint32_t); }

    /// Row by row. Not for the image of a canvas, whose rows may lie apart.
    std::span<std::uint32_t> pixels() const;
    std::uint32_t& at(int x, int y) const;

    /// The smallest rectangle that holds all that is not transparent.
    PixelRect usedBox() const;
    /// A rectangle grown from its middle for as long as nothing shows through it; empty where its middle does.
    PixelRect solidBox() const;
    /// A copy of that part; none when it is empty.
    Surface cropped(PixelRect part) const;
    /// A copy that is stretched over `area`, which may lie between pixels.
    Surface stretched(const Rect& area) const;
    /// The same over whole pixels, with hard edges.
    Surface stretched(PixelRect area) const;
    /// A copy that is mirrored about the axes where `signs` is negative.
    Surface mirrored(Point signs) const;

private:
    void adopt(cairo_surface_t* surface);
    Surface resampled(const Rect& area, cairo_extend_t edges) const;
    /// Sampled bilinearly over `box`, its pixels taken from its box's corner through `matrix`.
    Surface sampled(PixelRect box, const Matrix& matrix, cairo_extend_t edges) const;

    PixelRect box_;
    std::shared_ptr<cairo_surface_t> surface_;
    std::uint32_t* pixels_ = nullptr;
    int rowLength_ = 0;
};

constexpr std::uint32_t alphaOf(std::uint32_t pixel) { return pixel >> 24; }

/// Alpha, red, green and blue, no longer premultiplied.
std::array<std::uint8_t, 4> straightChannels(std::uint32_t pixel);

} // namespace vel
