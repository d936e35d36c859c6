/*
 * Hides the inventory when the pop-up loads, shows it again on unload, and carries the solved flag
 * through a save.
 */
#include "framework/QuestV2/Minigame.h"

#include "runtime/core/ClassRegistration.h"

namespace vel {
namespace {
const ClassRegistration<Minigame, PopupExtension> registration("com.velmora.QuestV2::Minigame");
}

Minigame::Minigame(ClassRef graphicsClass) : PopupExtension(graphicsClass)
{
    listen(ScreenEvent::SCREEN_LOAD, &Minigame::hideInventory);
    listen(ScreenEvent::SCREEN_UNLOAD, &Minigame::showInventory);
}

Value Minigame::getSavedState()
{
    Value state = PopupExtension::getSavedState();
    state.set("_solved", solved_);
    return state;
}

// Restores the solved flag only; infinite_ is not in the state and depends on preventFinish being
// called.
void Minigame::loadSavedState(const Value& state)
{
    PopupExtension::loadSavedState(state);
    solved_ = state["_solved"].asBool();
}

} // namespace vel
