#pragma once

#include "runtime/events/Event.h"

namespace vel {

class ScreenConnector;

/// The progress of a map's reveal.
struct NavEvent : Event {
    static constexpr EventType<NavEvent> REVEAL_START{"nav_start"};
    static constexpr EventType<NavEvent> REVEAL_END{"nav_end"};
    /// Just before the map switches back.
    static constexpr EventType<NavEvent> REVEAL_FINISH{"nav_finish"};

    ScreenConnector* connector = nullptr;
};

} // namespace vel
