#pragma once

#include "runtime/art/HitMask.h"
#include "runtime/art/Symbol.h"
#include "runtime/render/Artwork.h"

#include <atomic>
#include <filesystem>
#include <functional>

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
    Picture(std::filesystem::path file, PictureShape shape)
        : file_(std::move(file)), read_(true), shape_(std::move(shape))
    {}
    /// With a shape that is read when it is first asked for, on any thread: a place that is built only to take its
    /// saved state measures few of its pictures.
    Picture(std::filesystem::path file, std::function<PictureShape()> readShape)
        : file_(std::move(file)), readShape_(std::move(readShape))
    {}

    const std::filesystem::path& file() const { return file_; }
    const PictureShape& shape() const
    {
        // Asked at every hit test, so the common case is one load.
        if (!read_.load(std::memory_order_acquire))
            readShape();
        return shape_;
    }

    Rect area() const override { return shape().area; }
    bool opaque() const override { return shape().opaque; }
    bool threadSafe() const override { return true; }
    Surface render(Point scale) const override;

    /// How many times this process has decoded one.
    static int decodeCount();

protected:
    bool fillsWholePixels() const override;

private:
    std::filesystem::path file_;
    void readShape() const;

    std::function<PictureShape()> readShape_;
    mutable std::atomic<bool> read_ = false;
    mutable PictureShape shape_;
};

} // namespace vel
