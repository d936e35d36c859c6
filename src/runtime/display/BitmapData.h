#pragma once

#include "runtime/data/Bytes.h"
#include "runtime/display/DisplayObject.h"

namespace vel {

class Surface;

/// Pixels that code draws into. Sizes are in design units; the pixels are kept at twice that, so that they stay sharp
/// on display, and only where something has been drawn.
class BitmapData : public Object {
public:
    /// Transparent, or filled with an opaque colour.
    BitmapData(int width, int height, std::optional<Colour> fill = {});

    /// A class that is bitmap data gives its instance; any other is drawn into a new bitmap of its own size.
    static Ref<BitmapData> of(ClassRef pictureClass, std::optional<Colour> fill = {});
    /// A bitmap of the object's size, fractions cut off, with the object drawn from its own origin.
    static Ref<BitmapData> of(DisplayObject& object, std::optional<Colour> fill = {});

    int width() const { return width_; }
    int height() const { return height_; }

    /// Draws the object as if it stood untransformed at the origin.
    void draw(DisplayObject& object);
    /// Copies an area of `source`, clipped to both bitmaps, to `destination`.
    void copyPixels(const BitmapData& source, Rect area, Point destination = {});
    /// One pixel for each unit of the area, clipped to the bitmap, row by row: alpha, red, green, blue, straight.
    Bytes getPixels(Rect area) const;
    /// Frees the pixels; the bitmap is transparent afterwards.
    void dispose();

    /// The pixels as they are now; null while nothing is drawn.
    std::shared_ptr<const Artwork> artwork() const;
    /// The memory that the pixels take.
    std::size_t byteCount() const;

private:
    class Pixels;

    void add(const Surface& image);

    int width_;
    int height_;
    std::shared_ptr<const Pixels> pixels_;
};

} // namespace vel
