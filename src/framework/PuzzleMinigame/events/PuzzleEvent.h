#pragma once

#include "runtime/core/ClassRef.h"
#include "runtime/events/Event.h"

namespace vel {

/// A dragged piece's report to its puzzle.
struct PuzzleEvent : Event {
    static constexpr EventType<PuzzleEvent> PICKUP{"com_velmora_PuzzleEvent_pickup"};
    static constexpr EventType<PuzzleEvent> DROP{"com_velmora_PuzzleEvent_drop"};
    static constexpr EventType<PuzzleEvent> CREATE{"com_velmora_PuzzleEvent_create"};

    /// With DROP, the piece's class.
    ClassRef object;
};

} // namespace vel
