#pragma once

#include "runtime/art/HitMask.h"
#include "runtime/art/Symbol.h"
#include "runtime/render/Artwork.h"

#include <filesystem>

namespace vel {

/// All that is known of a picture without decoding it.
struct PictureShape {
    /// In the units of its container.
    Rect area;
    /// Of its file; 0 for a hit area, or for a drawing that came out empty.
    long pixelCount = 0;
    bool opaque = false;
    HitMask mask;
};

/// One run of still drawing: a WebP file, which is read anew each time it is rendered.
class Drawing::Picture : public Artwork {
public:
    Picture(std::filesystem::path file, PictureShape shape) : file_(std::move(file)), shape_(std::move(shape)) {}

    const std::filesystem::path& file() const { return file_; }
    const PictureShape& shape() const { return shape_; }

    Rect area() const override { return shape_.area; }
    bool opaque() const override { return shape_.opaque; }
    bool threadSafe() const override { return true; }
    Surface render(Point scale) const override;

    /// How many times this process has decoded one.
    static int decodeCount();

protected:
    bool fillsWholePixels() const override;

private:
    std::filesystem::path file_;
    PictureShape shape_;
};

} // namespace vel
