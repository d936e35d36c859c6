#pragma once

#include "runtime/events/Event.h"

namespace vel {

struct SubSave;

/// Sent before and after each sub-save takes its state.
struct SaveSystemEvent : Event {
    static constexpr EventType<SaveSystemEvent> PRE_LOAD{"com.velmora.utils.events.SaveSystemEvent.PRE_LOAD"};
    static constexpr EventType<SaveSystemEvent> POST_LOAD{"com.velmora.utils.events.SaveSystemEvent.POST_LOAD"};

    const SubSave* lastLoaded = nullptr;
    const SubSave* nextToLoad = nullptr;
};

} // namespace vel
