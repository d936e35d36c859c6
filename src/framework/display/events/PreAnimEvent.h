#pragma once

#include "framework/display/AnimObject.h"
#include "runtime/events/Event.h"

namespace vel {

/// An event that an interactive screen holds back until it has played an animation.
struct PreAnimEvent : Event {
    std::optional<AnimObject> preAnim;
};

} // namespace vel
