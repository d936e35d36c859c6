#pragma once

#include "runtime/core/Geometry.h"

#include <string>
#include <string_view>

namespace vel {

class EventDispatcher;

/// One kind of event: its fixed text, and the record that carries its payload.
template <class Payload>
struct EventType {
    using Record = Payload;
    std::string_view name;

    bool operator==(std::string_view type) const { return name == type; }
};

/// The base of every event. Events are plain records: dispatching one, or relaying it, sends a copy.
struct Event {
    static constexpr EventType<Event> COMPLETE{"complete"};
    static constexpr EventType<Event> ADDED_TO_STAGE{"addedToStage"};
    /// Sent by the stage.
    static constexpr EventType<Event> RESIZE{"resize"};
    static constexpr EventType<Event> ACTIVATE{"activate"};
    static constexpr EventType<Event> DEACTIVATE{"deactivate"};
    /// Sent by `frameTicks()`, after every timeline has advanced.
    static constexpr EventType<Event> TICK{"tick"};

    std::string_view type;
    /// Where it was dispatched; for a pointer event, the object under the pointer.
    EventDispatcher* target = nullptr;
    /// Whose listeners are running.
    EventDispatcher* currentTarget = nullptr;
    bool stopped = false;

    /// No later listener receives the event.
    void stop() { stopped = true; }
};

/// Travels from the object under the pointer up to the stage.
struct PointerEvent : Event {
    static constexpr EventType<PointerEvent> DOWN{"mouseDown"};
    static constexpr EventType<PointerEvent> UP{"mouseUp"};
    static constexpr EventType<PointerEvent> MOVE{"mouseMove"};
    static constexpr EventType<PointerEvent> CLICK{"click"};
    static constexpr EventType<PointerEvent> OVER{"mouseOver"};
    static constexpr EventType<PointerEvent> OUT{"mouseOut"};

    /// On the stage.
    Point position;
};

/// Sent by the focused field before it takes typed text.
struct TextEvent : Event {
    static constexpr EventType<TextEvent> TEXT_INPUT{"textInput"};

    std::string text;
    /// Set by a listener to keep the text out of the field.
    bool prevented = false;
};

} // namespace vel
