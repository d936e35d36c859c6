#pragma once

#include "runtime/display/Stage.h"
#include "runtime/render/Canvas.h"
#include "runtime/render/PixelRect.h"

#include <memory>
#include <vector>

namespace vel {

/// Draws the display into a host's pixels, repainting only what has changed since the last time.
class Compositor {
public:
    Compositor();
    Compositor(const Compositor&) = delete;
    Compositor& operator=(const Compositor&) = delete;
    ~Compositor();

    /// Brings the canvas up to date, with the stage stretched over all of it on opaque black, and returns the
    /// rectangles that it painted: none when nothing has changed. The canvas must still hold what the last call left
    /// there; one with other pixels or another size is painted whole.
    std::vector<PixelRect> render(Stage& stage, const Canvas& canvas);
    /// The next `render` paints everything, for a host whose pixels were lost.
    void invalidate();

    /// How many times this process has decoded a picture.
    static int decodedPictures();

private:
    struct Shown;
    std::unique_ptr<Shown> shown_;
};

} // namespace vel
