#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/render/Artwork.h"
#include "runtime/render/Surface.h"

#include <variant>

namespace vel {

/// An artwork, drawn from its copy at one scale.
struct Sprite {
    std::shared_ptr<const Artwork> artwork;
    /// Negative where the copy is mirrored.
    Point scale;
    /// From the copy's pixels to the target's: a move by whole pixels, unless it is turned or in motion.
    Matrix placement;

    bool operator==(const Sprite&) const = default;
};

/// A rectangle that may be turned.
struct Quad {
    Rect rect;
    Matrix matrix;

    bool operator==(const Quad&) const = default;
};

struct Fill {
    Quad quad;
    Colour colour = 0;

    bool operator==(const Fill&) const = default;
};

/// Items that are put together first, and then drawn as one.
struct Layer {
    std::optional<Quad> clip;
    std::optional<ColourTransform> colourTransform;
    /// Its blur is in pixels.
    std::optional<Glow> glow;
    bool cached = false;

    bool operator==(const Layer&) const = default;
};

/// One thing to draw, in the target's pixels.
struct DisplayItem {
    std::variant<Sprite, Fill, Layer> look;
    /// It is clipped to this.
    PixelRect box;
    double alpha = 1;
    /// It hides everything beneath its box.
    bool opaque = false;
    /// Where it hides everything beneath, when that is only a part of its box.
    PixelRect solid;
    /// A layer's items, and their picture where that is kept.
    std::vector<DisplayItem> children;
    Surface kept;
};

/// Bottom to top.
using DisplayList = std::vector<DisplayItem>;

/// What `object` shows inside `clip`, with `matrix` in place of its own and without its own alpha and effects.
DisplayList flatten(DisplayObject& object, const Matrix& matrix, PixelRect clip);

/// The rectangles outside which the two lists look the same; none overlaps another. Layers that have not changed take
/// over their kept pictures.
std::vector<PixelRect> differences(const DisplayList& before, DisplayList& after);

} // namespace vel
