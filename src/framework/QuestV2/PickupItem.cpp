/*
 * Sends what a tapped scene item gives as one ItemEvent::PICKUP, and saves and restores that gift
 * with the item. The inventory item inside it is stored as its own state next to its graphics
 * class, since both are needed to make it again.
 */
#include "framework/QuestV2/PickupItem.h"

#include "framework/display/Hover.h"
#include "framework/utils/Utils.h"
#include "runtime/core/ClassRegistration.h"
#include "runtime/sound/Sound.h"

namespace vel {
namespace {

const ClassRegistration<PickupItem, Item> registration("com.velmora.QuestV2::PickupItem");

ClassRef pointerArt;

} // namespace

PickupItem::PickupItem(ClassRef graphicsClass) : Item(graphicsClass) { Hover::bind(*this, pointerArt, pointerArt); }

void PickupItem::setHover(ClassRef pointerClass) { pointerArt = pointerClass; }

void PickupItem::click()
{
    // itemClass and item are the thing in the scene; postItem is what goes to the inventory, and
    // is null if no item was given.
    ItemEvent event{.itemClass = itemClass(),
                    .postItem = pickup_.item,
                    .item = this,
                    .name = name(),
                    .sound = pickup_.soundOverride};
    event.preAnim = pickup_.preAnim;
    dispatchEvent(ItemEvent::PICKUP, event);
}

Value PickupItem::getSavedState()
{
    Value state = Item::getSavedState();
    state.set("invItem", pickup_.item ? pickup_.item->getSavedState() : Value());
    state.set("invItemClass", pickup_.item ? Value(pickup_.item->itemClass().text()) : Value());
    state.set("preAnim", cloneKeepClass(pickup_.preAnim));
    state.set("pickupSoundOverride", Utils::classTextOrNone(pickup_.soundOverride));
    return state;
}

void PickupItem::loadSavedState(const Value& state)
{
    Item::loadSavedState(state);
    // Replaces the whole Pickup, so an item or sound set earlier does not survive a restore whose
    // state has null for it.
    pickup_ = {.preAnim = populateObjectsClasses(state["preAnim"])};
    if (!state["invItem"].isNull())
        pickup_.item = InventoryItem::recostructFromSave(Utils::savedGraphics(state["invItemClass"]), state["invItem"]);
    if (const Value sound = state["pickupSoundOverride"]; !sound.isNull())
        pickup_.soundOverride = Utils::savedClass(sound, classOf<Sound>());
}

} // namespace vel
