#pragma once

#include "runtime/events/Event.h"

namespace vel {

struct CutSceneEvent : Event {
    /// At every tick, paused or not.
    static constexpr EventType<CutSceneEvent> ENTER_FRAME{"cutscene_enter_frame"};
    static constexpr EventType<CutSceneEvent> PAUSE{"cutscene_pause"};
    static constexpr EventType<CutSceneEvent> PLAY{"cutscene_play"};

    int frame = 0;
};

} // namespace vel
