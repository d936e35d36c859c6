/*
 * Turns a tap on each kind of inventory item into its own event, and adds to the saved state what
 * that kind needs to be made again. The use and navigation kinds send at once, the look and click
 * kinds by a timer of 0 ms. The fields written here are the ones that
 * InventoryItem::recostructFromSave reads.
 */
#include "framework/QuestV2/InventoryItemKinds.h"

#include "framework/QuestV2/LookItem.h"
#include "framework/display/events/ScreenEvent.h"
#include "runtime/core/ClassRegistration.h"
#include "runtime/time/Timers.h"

namespace vel {
namespace {

const ClassRegistration<InvUseItem, InventoryItem> useRegistration("com.velmora.QuestV2::InvUseItem");
const ClassRegistration<InvLookItem, InventoryItem> lookRegistration("com.velmora.QuestV2::InvLookItem");
const ClassRegistration<InvClickItem, InventoryItem> clickRegistration("com.velmora.QuestV2::InvClickItem");
const ClassRegistration<InvNavItem, InventoryItem> navRegistration("com.velmora.QuestV2::InvNavItem");

} // namespace

void InvUseItem::click() { dispatchEvent(ItemEvent::USE, {.postItem = this}); }

void InvLookItem::click()
{
    // Sent on a later turn, when the handling of the tap itself is over.
    after(0ms, *this, [this] { dispatchEvent(ItemEvent::LOOK, {.popup = popup_}); });
}

Value InvLookItem::getSavedState()
{
    Value state = InventoryItem::getSavedState();
    LookItem::savePopup(popup_, state);
    return state;
}

void InvClickItem::click()
{
    // The function is read when the timer fires, so a setFunc between the tap and that moment
    // still counts.
    after(0ms, *this, [this] { dispatchEvent(ItemEvent::CLICK, {.function = function_}); });
}

Value InvClickItem::getSavedState()
{
    Value state = InventoryItem::getSavedState();
    state.set("func", function_.saved());
    return state;
}

void InvNavItem::click() { dispatchEvent(ScreenEvent::SWITCH_SCREEN, {.screen = navClass_}); }

Value InvNavItem::getSavedState()
{
    // The base state comes first, since it holds the "itemType" by which a restore picks the kind.
    Value state = InventoryItem::getSavedState();
    state.set("navClass", navClass_.qualifiedName());
    return state;
}

} // namespace vel
