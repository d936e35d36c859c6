#pragma once

#include "runtime/display/BitmapData.h"

namespace vel {

/// Shows a BitmapData. Its whole rectangle is hit, transparent or not.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(Ref<BitmapData> data) : data_(std::move(data)) {}

    BitmapData& data() const { return *data_; }
    Rect localBounds() const override { return {0, 0, 1.0 * data_->width(), 1.0 * data_->height()}; }
    bool covers(Point local) const override { return localBounds().contains(local); }
    std::shared_ptr<const Artwork> artwork() override { return data_->artwork(); }

private:
    Ref<BitmapData> data_;
};

} // namespace vel
