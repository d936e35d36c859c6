#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/platform/Network.h"

namespace vel {

/// Shows a picture that the host has decoded, one unit for each pixel. Its whole rectangle is hit.
class DownloadedPicture : public DisplayObject {
public:
    explicit DownloadedPicture(const DecodedPicture& picture);

    Rect localBounds() const override;
    bool covers(Point local) const override { return localBounds().contains(local); }
    std::shared_ptr<const Artwork> artwork() override { return pixels_; }

private:
    std::shared_ptr<const Artwork> pixels_;
};

} // namespace vel
