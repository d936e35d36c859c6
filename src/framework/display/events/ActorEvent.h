#pragma once

#include "runtime/events/EventDispatcher.h"

namespace vel {

struct ActorEvent : Event {
    static constexpr EventType<ActorEvent> ANIM_FINISHED{"actor_finished_anim"};
    static constexpr EventType<ActorEvent> ENABLE{"actor_en"};
    static constexpr EventType<ActorEvent> DISABLE{"actor_dis"};
    static constexpr EventType<ActorEvent> USE{"actor_use"};
    /// Requests to the screen: input off, input on, remove me.
    static constexpr EventType<ActorEvent> ANIM_DISABLED{"actor_disabled"};
    static constexpr EventType<ActorEvent> ANIM_ENABLED{"actor_enabled"};
    static constexpr EventType<ActorEvent> REMOVE{"remove_actor"};

    /// What was waiting for the animation.
    AnyEvent postAnimEvent;
    ClassRef actorClass;
};

} // namespace vel
