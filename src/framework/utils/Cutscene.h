#pragma once

#include "runtime/display/Clip.h"
#include "runtime/time/Timers.h"

namespace vel {

/// Shows a clip, and calls a function when it reaches its last frame. For a screen that does so, see CutScene.
class Cutscene : public Container {
public:
    /// A clip that has no parent yet becomes its child; any other is only watched.
    Cutscene(std::function<void(Cutscene&)> finish, const Ref<Clip>& clip)
    {
        if (!clip->parent())
            addChild(clip);
        frameTicks().addEventListener(Event::TICK, *this, [this, clip, finish = std::move(finish)] {
            if (clip->onLastFrame()) {
                frameTicks().removeEventListeners(*this);
                finish(*this);
            }
        });
    }
};

} // namespace vel
