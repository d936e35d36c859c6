#pragma once

#include "framework/utils/GraphicsDesignExtension.h"
#include "runtime/display/Bitmap.h"

namespace vel {

/// Shows the pixels of a shared portrait at its own offset, without taking the picture from any other box.
class PicContainer : public GraphicsDesignExtension {
public:
    explicit PicContainer(const Ref<Bitmap>& picture)
    {
        const auto shown = make<Bitmap>(&picture->data());
        shown->setMatrix(picture->matrix());
        addChild(shown);
    }
};

} // namespace vel
