#pragma once

#include "framework/display/events/EngineEvent.h"
#include "framework/utils/GraphicsDesignExtension.h"
#include "runtime/time/Timers.h"

namespace vel {

/// An animation played once at an object's position. It then sends EngineEvent::DESTROY with that object, and goes.
class Effect : public GraphicsDesignExtension {
public:
    Effect(ClassRef graphicsClass, DisplayObject& target) : GraphicsDesignExtension(graphicsClass), target_(&target)
    {
        setPosition(target.position());
        frameTicks().addEventListener(Event::TICK, *this, &Effect::checkFrame);
    }

private:
    void checkFrame()
    {
        if (currentFrame() != totalFrames())
            return;
        frameTicks().removeEventListeners(*this);
        dispatchEvent(EngineEvent::DESTROY, {.initiatingObject = target_.get()});
        removeFromParent();
    }

    Ref<DisplayObject> target_;
};

} // namespace vel
