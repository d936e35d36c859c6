#pragma once

#include "framework/display/events/PreAnimEvent.h"

namespace vel {

class InventoryItem;
class Item;

/// What to show in the pop-up layer.
struct PopupRequest {
    /// A screen, or a bare picture.
    ClassRef popupClass;
    /// The screen is constructed with this art.
    ClassRef overrideGraphicsClass;
    /// In the engine's frame, whose close button it then uses.
    bool usePopupClass = true;
    bool center = true;
};

struct ItemEvent : PreAnimEvent {
    /// `postItem` is to enter the inventory under `name`.
    static constexpr EventType<ItemEvent> PICKUP{"com_velmora_questv2_events_itemevent_pickup"};
    static constexpr EventType<ItemEvent> LOOK{"com_velmora_questv2_events_itemevent_look"};
    /// A tap on the scene's `item`, or on the inventory's `postItem`.
    static constexpr EventType<ItemEvent> USE{"com_velmora_questv2_events_itemevent_use"};
    static constexpr EventType<ItemEvent> REMOVE{"com_velmora_questv2_events_itemevent_remove"};
    /// `item` was tapped in the inventory while `postItem` was selected.
    static constexpr EventType<ItemEvent> USE_INV{"com_velmora_questv2_events_itemevent_useInv"};
    static constexpr EventType<ItemEvent> CLICK{"com_velmora_questv2_events_itemevent_click"};
    static constexpr EventType<ItemEvent> CREATE{"com_velmora_questv2_events_itemevent_create"};

    ClassRef itemClass;
    Ref<InventoryItem> postItem;
    Ref<Item> item;
    std::string name;
    /// With PICKUP: the scene item's own sound.
    ClassRef sound;
    /// With LOOK.
    PopupRequest popup;
    /// With REMOVE: the frame of the actor that takes the item's place, if any.
    Frame actorFrame;
    /// With CLICK.
    FunctionReference function;
};

} // namespace vel
