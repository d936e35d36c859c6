#include "framework/QuestV2/MapScreen.h"

#include "framework/QuestV2/events/InventoryEvent.h"
#include "runtime/core/ClassRegistration.h"
#include "runtime/time/Timers.h"

namespace vel {
namespace {
const ClassRegistration<MapScreen, NavScreen> registration("com.velmora.QuestV2::MapScreen");
}

MapScreen::MapScreen(ClassRef graphicsClass, const std::vector<ScreenConnector::Plan>& hotSpots, ClassRef hoverPointer)
    : NavScreen(graphicsClass, hotSpots, hoverPointer)
{
    // A turn later, since what led here (a pop-up that closes, a restore) may still show the strip.
    addEventListener(ScreenEvent::SCREEN_LOAD, *this,
                     [this] { after(0ms, *this, [this] { dispatchEvent(InventoryEvent::HIDE_INVENTORY); }); });
    addEventListener(ScreenEvent::SCREEN_UNLOAD, *this, [this] { dispatchEvent(InventoryEvent::SHOW_INVENTORY); });
}

} // namespace vel
