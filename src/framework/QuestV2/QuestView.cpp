/*
 * Puts relays on each screen or cut-scene that the view reports as loaded, and takes them off when
 * a screen unloads, so that item, use and inventory events are dispatched again from the view,
 * where the quest engine listens. One list of event types drives both sides, which keeps them in
 * step.
 */
#include "framework/QuestV2/QuestView.h"

#include "framework/QuestV2/events/InventoryEvent.h"
#include "framework/QuestV2/events/ItemEvent.h"
#include "framework/QuestV2/events/UseEvent.h"
#include "runtime/core/ClassRegistration.h"

namespace vel {
namespace {

const ClassRegistration<QuestView, View> registration("com.velmora.QuestV2::QuestView");

/// Calls `visit` with each type of event that is relayed.
template <class Visitor>
void forEachRelayed(Visitor visit)
{
    for (const auto type : {ItemEvent::PICKUP, ItemEvent::LOOK, ItemEvent::USE})
        visit(type);
    visit(UseEvent::CREATE);
    for (const auto type :
         {InventoryEvent::REMOVE_INVENTORY, InventoryEvent::ENABLE_INVENTORY, InventoryEvent::DISABLE_INVENTORY,
          InventoryEvent::HIDE_INVENTORY, InventoryEvent::SHOW_INVENTORY})
        visit(type);
}

} // namespace

QuestView::QuestView()
{
    listen(ScreenEvent::SCREEN_LOAD, &QuestView::screenLoaded);
    listen(ScreenEvent::CUTSCENE_LOAD, &QuestView::cutSceneLoaded);
    listen(ScreenEvent::SCREEN_UNLOAD, &QuestView::screenUnloaded);
}

void QuestView::screenLoaded(const ScreenEvent& event)
{
    forEachRelayed([&]<class E>(EventType<E> type) {
        event.screenInstance->addEventListener(type, *this, &QuestView::bubbleEvent<E>);
    });
}

void QuestView::cutSceneLoaded(const ScreenEvent& event)
{
    // A game that opens with a cut-scene has no use for the strip yet.
    if (!event.screen) {
        dispatchEvent(InventoryEvent::HIDE_INVENTORY);
        // Once: the strip comes back with the first ordinary screen, and later loads leave it as
        // it is.
        listen(ScreenEvent::SCREEN_LOAD, &QuestView::showInventoryAgain, {.once = true});
    }
    screenLoaded(event);
}

void QuestView::showInventoryAgain() { dispatchEvent(InventoryEvent::SHOW_INVENTORY); }

void QuestView::screenUnloaded(const ScreenEvent& event)
{
    // By type, so that listeners this view has on the screen for other events, such as those of
    // PopupScreen, stay.
    forEachRelayed([&](auto type) { event.screenInstance->removeEventListeners(*this, type.name); });
}

} // namespace vel
