#pragma once

#include "framework/QuestV2/InventoryItem.h"

namespace vel {

/// What a pick-up gives, and how.
struct Pickup {
    Ref<InventoryItem> item;
    /// Played between the tap and the item's arrival in the inventory.
    std::optional<AnimObject> preAnim;
    ClassRef soundOverride;
};

/// A thing that leaves the scene when it is tapped, and puts an item into the inventory.
/// A subclass is constructed with its graphics class alone, and given its Pickup by the screen.
class PickupItem : public Item {
public:
    explicit PickupItem(ClassRef graphicsClass);

    void setPickup(Pickup pickup) { pickup_ = std::move(pickup); }
    /// Pointer art for the pick-up items made from now on.
    static void setHover(ClassRef pointerClass);

    Value getSavedState() override;
    void loadSavedState(const Value& state) override;

protected:
    void click() override;

private:
    Pickup pickup_;
};

} // namespace vel
