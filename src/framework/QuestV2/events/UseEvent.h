#pragma once

#include "runtime/core/ClassRef.h"
#include "runtime/events/Event.h"

#include <vector>

namespace vel {

struct UseEvent : Event {
    /// A scene item has been given an action.
    static constexpr EventType<UseEvent> CREATE{"useEvent_create"};
    static constexpr EventType<UseEvent> USE{"useEvent_use"};

    ClassRef screenItemClass;
    /// None for a bare tap, and for any item.
    ClassRef inventoryItemClass;
    /// Handed to the action after the inventory item.
    std::vector<ClassRef> screens;
};

} // namespace vel
