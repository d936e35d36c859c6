/*
 * Opens a pop-up from a scene by sending its request with ItemEvent::LOOK as soon as the item is
 * tapped. It also holds the saved form of such a request, which the look items of the inventory
 * use too.
 */
#include "framework/QuestV2/LookItem.h"

#include "framework/display/Hover.h"
#include "framework/utils/Utils.h"
#include "runtime/core/ClassRegistration.h"

namespace vel {
namespace {

const ClassRegistration<LookItem, Item> registration("com.velmora.QuestV2::LookItem");

ClassRef pointerArt;

} // namespace

LookItem::LookItem(ClassRef graphicsClass, PopupRequest popup) : Item(graphicsClass), popup_(popup)
{
    Hover::bind(*this, pointerArt);
}

void LookItem::setHover(ClassRef pointerClass) { pointerArt = pointerClass; }

void LookItem::click() { dispatchEvent(ItemEvent::LOOK, {.popup = popup_}); }

Value LookItem::getSavedState()
{
    Value state = Item::getSavedState();
    savePopup(popup_, state);
    return state;
}

// The field names must match those in savedPopup. All four are written each time, with a class
// that is not set going through classNameOrNone.
void LookItem::savePopup(const PopupRequest& popup, Value& state)
{
    state.set("lookClass", Utils::classNameOrNone(popup.popupClass));
    state.set("center", popup.center);
    state.set("usePopupClass", popup.usePopupClass);
    state.set("overrideGraphicsClass", Utils::classNameOrNone(popup.overrideGraphicsClass));
}

// A null "lookClass" gives an empty class reference. The two flags are read without a check for
// null, relying on savePopup to have written them.
PopupRequest LookItem::savedPopup(const Value& state)
{
    return {.popupClass = state["lookClass"].isNull() ? ClassRef() : Utils::savedScreenOrPicture(state["lookClass"]),
            .overrideGraphicsClass = Utils::savedGraphicsOrNone(state["overrideGraphicsClass"]),
            .usePopupClass = state["usePopupClass"].asBool(),
            .center = state["center"].asBool()};
}

} // namespace vel
