/*
 * Copies decoded pixels once into a surface of their size, which is then stretched to whatever
 * scale is asked for; the display object takes its bounds from that same artwork.
 */
#include "runtime/display/DownloadedPicture.h"

#include "runtime/render/Artwork.h"
#include "runtime/render/Surface.h"

#include <algorithm>

namespace vel {
namespace {

class DownloadedPixels : public Artwork {
public:
    explicit DownloadedPixels(const DecodedPicture& picture) : image_(PixelRect{0, 0, picture.width, picture.height})
    {
        // The length copied is that of `picture.pixels`, which must therefore fit the width and
        // height given to `image_`.
        std::ranges::copy(picture.pixels, image_.pixels().begin());
    }

    Rect area() const override { return image_.box().rect(); }
    Surface render(Point scale) const override { return image_.stretched(boxAt(scale)); }

protected:
    bool fillsWholePixels() const override { return true; }

private:
    Surface image_;
};

} // namespace

DownloadedPicture::DownloadedPicture(const DecodedPicture& picture)
    : pixels_(std::make_shared<DownloadedPixels>(picture))
{}

Rect DownloadedPicture::localBounds() const { return pixels_->area(); }

} // namespace vel
