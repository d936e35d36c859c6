#pragma once

#include "runtime/render/PixelRect.h"

namespace vel {

class Surface;

/// What a leaf of the display shows: a picture, a bitmap's pixels or a text. It never changes, so the compositor
/// renders it once for each scale and recognises it by its address.
class Artwork {
public:
    virtual ~Artwork() = default;

    /// In the units of its display object.
    virtual Rect area() const = 0;
    /// Nothing shows through anywhere in its area.
    virtual bool opaque() const { return false; }
    /// Whether any thread may render it.
    virtual bool threadSafe() const { return false; }

    /// The pixels that it takes at that positive scale, with the origin of its units on a pixel's corner.
    PixelRect boxAt(Point scale) const;
    /// Those pixels.
    virtual Surface render(Point scale) const = 0;

protected:
    /// It is stretched by less than a pixel, so that its edges stay hard and its neighbours meet it without a seam.
    virtual bool fillsWholePixels() const { return false; }
};

} // namespace vel
