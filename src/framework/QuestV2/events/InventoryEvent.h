/*
 * Names five plain signals without fields of their own, so a listener learns what is wanted from
 * the event type alone.
 */
#pragma once

#include "runtime/events/Event.h"

namespace vel {

/// A screen's requests concerning the inventory strip.
struct InventoryEvent : Event {
    static constexpr EventType<InventoryEvent> REMOVE_INVENTORY{"remove_inventory"};
    static constexpr EventType<InventoryEvent> ENABLE_INVENTORY{"enable_inventory"};
    static constexpr EventType<InventoryEvent> DISABLE_INVENTORY{"disable_inventory"};
    static constexpr EventType<InventoryEvent> HIDE_INVENTORY{"hide_inventory"};
    static constexpr EventType<InventoryEvent> SHOW_INVENTORY{"show_inventory"};
};

} // namespace vel
