#pragma once

#include "runtime/data/Value.h"
#include "runtime/events/Event.h"

namespace vel {

class Dialog;

struct DialogEvent : Event {
    /// From a screen, once its box shows the first part.
    static constexpr EventType<DialogEvent> CREATE{"create_dialog"};
    /// After the last part, before the finish function.
    static constexpr EventType<DialogEvent> REMOVE{"remove_dialog"};
    /// An option was chosen.
    static constexpr EventType<DialogEvent> CLICK{"click_dialog"};
    /// A part has been laid out, for the first time or again.
    static constexpr EventType<DialogEvent> PROGRESS{"progress_dialog"};

    Dialog* dialog = nullptr;
    Value option;
    bool hasOptions = true;
};

} // namespace vel
