#pragma once

#include "framework/utils/GraphicsDesignExtension.h"
#include "runtime/display/Bitmap.h"

namespace vel {

/// Holds a shared portrait, so that a box can move it without touching the picture's own offset.
class PicContainer : public GraphicsDesignExtension {
public:
    explicit PicContainer(const Ref<Bitmap>& picture) { addChild(picture); }
};

} // namespace vel
