/*
 * Gives every item its tap handling, its removal event and the common part of its saved state.
 */
#include "framework/QuestV2/Item.h"

#include "framework/display/Hover.h"
#include "runtime/core/ClassRegistration.h"

namespace vel {
namespace {
const ClassRegistration<Item, Actor> registration("com.velmora.QuestV2::Item");
}

Item::Item(ClassRef graphicsClass) : Actor(graphicsClass)
{
    addEventListener(ActorEvent::ENABLE, *this, [this] { setClickable(true); });
    addEventListener(ActorEvent::DISABLE, *this, [this] { setClickable(false); });
    // Undoes the hover binding that subclasses make in their constructors, then drops the
    // listeners.
    addEventListener(EngineEvent::DESTROY, *this, [this] {
        Hover::unbind(*this);
        removeEventListeners(*this);
    });
}

// Taps reach the override of the subclass, because a call through &Item::click is virtual. Adding
// and removing must name the same method for the two to match.
void Item::setClickable(bool clickable)
{
    setButtonMode(clickable);
    if (clickable)
        listen(PointerEvent::CLICK, &Item::click);
    else
        removeEventListener(PointerEvent::CLICK, *this, &Item::click);
}

void Item::removeSelf() { dispatchEvent(ItemEvent::REMOVE, {.item = this}); }

Value Item::getSavedState()
{
    Value state = Actor::getSavedState();
    state.set("loc", position());
    state.set("buttonMode", buttonMode());
    state.set("itemType", type().qualifiedName());
    return state;
}

} // namespace vel
