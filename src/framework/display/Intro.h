#pragma once

#include "framework/display/events/EngineEvent.h"
#include "framework/utils/GraphicsDesignExtension.h"

namespace vel {

/// A start-up animation: the art itself, or its child "anim". It sends EngineEvent::DESTROY at its last frame, or when
/// the skip button is clicked.
class Intro : public GraphicsDesignExtension {
public:
    Intro(ClassRef graphicsClass, ClassRef skipButtonClass, Point location = {}, Point scale = {1, 1});

private:
    void checkFrame();
    void finish();

    Ref<Clip> animation_;
    bool finished_ = false;
};

} // namespace vel
