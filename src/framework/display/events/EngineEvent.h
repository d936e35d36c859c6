#pragma once

#include "runtime/core/Function.h"
#include "runtime/events/Event.h"

#include <variant>

namespace vel {

/// A call of a published method of another screen.
struct Invocation {
    ClassRef screen;
    std::string func;
    Arguments args;
};

struct EngineEvent : Event {
    static constexpr EventType<EngineEvent> INIT{"engine_init"};
    /// A panel or an animation has finished, or an object is being torn down.
    static constexpr EventType<EngineEvent> DESTROY{"destroy"};
    static constexpr EventType<EngineEvent> OPEN_SETTINGS{"engine_open_settings"};
    static constexpr EventType<EngineEvent> START{"start_engine"};
    static constexpr EventType<EngineEvent> END_GAME{"end_engine"};
    static constexpr EventType<EngineEvent> DISABLE_ENGINE_VIEW{"disable_engine_view"};
    static constexpr EventType<EngineEvent> ENABLE_ENGINE_VIEW{"enable_engine_view"};
    static constexpr EventType<EngineEvent> INVOKE{"com_velmora_display_engine_invoke"};

    /// The result of a confirmed window.
    static constexpr std::string_view EXIT = "exit";

    using Payload = std::variant<std::monostate, Object*, ClassRef, std::string_view, Invocation>;

    /// Who or what it is about; for a panel's DESTROY, its result.
    Payload initiatingObject;
    bool useHandCursor = false;

    bool carries(std::string_view word) const
    {
        const auto* text = std::get_if<std::string_view>(&initiatingObject);
        return text && *text == word;
    }

    /// None when it carries anything else.
    ClassRef carriedClass() const
    {
        const auto* carried = std::get_if<ClassRef>(&initiatingObject);
        return carried ? *carried : ClassRef();
    }

    /// Null when it carries anything but a T.
    template <class T>
    T* carried() const
    {
        const auto* object = std::get_if<Object*>(&initiatingObject);
        return object ? dynamic_cast<T*>(*object) : nullptr;
    }
};

} // namespace vel
