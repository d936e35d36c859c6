/*
 * Turns the events of the main view, the pop-up layer and the inventory strip into pickups, uses,
 * combinations, pop-ups and screen changes. `beginGame` subscribes to the main view, `createPopup`
 * makes the layer on first need with the same subscriptions, and `cleanUp` drops strip, layer and
 * table when the engine is destroyed. `use` and `combine` look up their rows in the action table.
 * Saving writes strip, table and layer beside the engine's own state; restoring a strip needs the
 * game to have added one first, and pop-ups are restored by really opening and closing them.
 */
#include "framework/QuestV2/QuestEngine.h"

#include "framework/QuestV2/PopupExtension.h"
#include "framework/display/Hud.h"
#include "framework/langV2/LangController.h"
#include "framework/utils/VelSoundController.h"
#include "runtime/core/ClassRegistration.h"
#include "runtime/core/Error.h"

namespace vel {
namespace {

const ClassRegistration<QuestEngine, Engine> registration("com.velmora.QuestV2::QuestEngine");

ClassRef pickupSoundClass;

void playPickupSound()
{
    if (pickupSoundClass)
        VelSoundController::playSound(pickupSoundClass);
}

} // namespace

QuestEngine::QuestEngine()
{
    listen(EngineEvent::INIT, &QuestEngine::beginGame);
    listen(EngineEvent::DESTROY, &QuestEngine::cleanUp);
}

void QuestEngine::beginGame()
{
    listenTo(view());
    // Just for the main view: the same request from a pop-up is relayed by its layer but has no
    // handler here.
    view().addEventListener(InventoryEvent::REMOVE_INVENTORY, *this, &QuestEngine::removeInventory);
}

void QuestEngine::listenTo(View& source)
{
    source.addEventListener(ItemEvent::PICKUP, *this, &QuestEngine::pickUp);
    source.addEventListener(ItemEvent::LOOK, *this, &QuestEngine::look);
    source.addEventListener(ItemEvent::USE, *this, &QuestEngine::use);
    source.addEventListener(UseEvent::CREATE, *this, &QuestEngine::addUseRow);
    source.addEventListener(InventoryEvent::DISABLE_INVENTORY, *this, &QuestEngine::toggleInventory);
    source.addEventListener(InventoryEvent::ENABLE_INVENTORY, *this, &QuestEngine::toggleInventory);
    source.addEventListener(InventoryEvent::HIDE_INVENTORY, *this, &QuestEngine::hideInventory);
    source.addEventListener(InventoryEvent::SHOW_INVENTORY, *this, &QuestEngine::showInventory);
}

void QuestEngine::cleanUp()
{
    if (popups_) {
        removePopup();
        popups_->removeEventListeners(*this);
        std::exchange(popups_, nullptr)->destroy();
    }
    removeInventory();
    actions_.clear();
    disablingInventory_.clear();
}

void QuestEngine::addInventory(Inventory::Layout layout)
{
    removeInventory();
    inventory_ = make<Inventory>(std::move(layout));
    inventory_->setCacheAsBitmap(true);
    inventory_->addEventListener(ItemEvent::LOOK, *this, &QuestEngine::look);
    inventory_->addEventListener(ItemEvent::CLICK, *this, &QuestEngine::runClickFunction);
    inventory_->addEventListener(ItemEvent::USE_INV, *this, &QuestEngine::combine);
    inventory_->addEventListener(ScreenEvent::SWITCH_SCREEN, *this, &QuestEngine::switchScreen);
    engineView().addChild(inventory_);
}

void QuestEngine::removeInventory()
{
    // The member is emptied first, so handlers that run during the teardown find no strip, while
    // `gone` keeps the object alive to the end.
    if (const Ref<Inventory> gone = std::exchange(inventory_, nullptr)) {
        gone->removeEventListeners(*this);
        gone->destroy();
        gone->removeFromParent();
    }
}

Inventory& QuestEngine::strip() const
{
    // For callers that cannot go on without a strip; show, hide, use and toggle test `inventory_`
    // instead and do without.
    if (!inventory_)
        throw Error("There is no inventory, create one using 'addInventory()'");
    return *inventory_;
}

void QuestEngine::showInventory()
{
    if (inventory_)
        inventory_->setVisible(true);
}

void QuestEngine::hideInventory()
{
    if (inventory_)
        inventory_->setVisible(false);
}

void QuestEngine::toggleInventory(const InventoryEvent& event)
{
    const bool disabling = event.type == InventoryEvent::DISABLE_INVENTORY;
    // One vote per view: two DISABLE requests in a row from the main view disable the strip once,
    // and a single ENABLE takes that back. If the pop-up layer disables it as well, the strip gets
    // a second `disable`, to be matched by the layer's own ENABLE.
    const bool changed =
        disabling ? disablingInventory_.insert(event.target).second : disablingInventory_.erase(event.target) != 0;
    if (changed && inventory_ && disabling)
        inventory_->disable();
    else if (changed && inventory_)
        inventory_->enable();
}

void QuestEngine::setPickupSound(ClassRef sound) { pickupSoundClass = sound; }

ClassRef QuestEngine::pickupSound() { return pickupSoundClass; }

void QuestEngine::pickUp(const ItemEvent& event)
{
    // An actor's animation has played the sound already.
    if (!event.preAnim || (!event.preAnim->actorClass && !event.preAnim->silent))
        playPickupSound();
    if (event.postItem)
        strip().insert(event.postItem, event.name);
}

void QuestEngine::addUseRow(const UseEvent& event)
{
    UseActionTable::Screens screens;
    for (const ClassRef screenClass : event.screens)
        screens.emplace_back(&getScreen(screenClass));
    actions_.addUse(event.screenItemClass, event.inventoryItemClass, std::move(screens));
}

void QuestEngine::use(const ItemEvent& event)
{
    InventoryItem* const selected = inventory_ ? inventory_->selected() : nullptr;
    // The selection is used up whether or not the item fits, and before `execute` starts whatever
    // follows.
    if (selected)
        inventory_->clearSelected();
    // An empty class stands for a use with nothing selected, which may have a row of its own. The
    // cast relies on USE coming from UseItem objects alone.
    static_cast<UseItem&>(*event.item)
        .execute(selected, actions_.screensFor(event.itemClass, selected ? selected->itemClass() : ClassRef()));
}

void QuestEngine::createInvActions(ClassRef first, ClassRef second, Ref<InventoryItem> result, const Callback& function)
{
    actions_.addCombination(first, second, std::move(result), function);
}

void QuestEngine::combine(const ItemEvent& event)
{
    const auto* found = actions_.combinationOf(event.postItem->itemClass(), event.item->itemClass());
    if (!found)
        return;
    // A copy, because `found` points into the table and the function called below may add rows or
    // load a save, which would replace or clear the row under it.
    const UseActionTable::Combination combination = *found;
    // The strip selects the tapped item when this returns, and that must not outlast the combination.
    after(0ms, strip(), &Inventory::clearSelected);
    // Without a result both items stay in the strip and just the function runs. With one, the
    // function runs after the swap, so it sees the new strip.
    if (combination.item) {
        event.item->removeSelf();
        event.postItem->removeSelf();
        strip().insert(combination.item);
        playPickupSound();
    }
    FunctionReference::reconstructFunctionReference(combination.func)(Arguments::of(view().shownScreen()));
}

void QuestEngine::runClickFunction(const ItemEvent& event)
{
    FunctionReference::reconstructFunctionReference(event.function)(Arguments::of(view().shownScreen()));
}

void QuestEngine::switchScreen(const ScreenEvent& event)
{
    if (event.screen)
        loadScreen(event.screen);
    else
        endGame();
}

void QuestEngine::setPopupGraphics(ClassRef frameClass, ClassRef closePointer, ClassRef buttonPointer)
{
    popupFrame_ = frameClass;
    PopupScreen::setHover(closePointer, buttonPointer);
}

void QuestEngine::createPopup(const PopupRequest& request)
{
    // Checked before anything changes, so a refused request leaves the scene as it was.
    if (request.usePopupClass && !popupFrame_)
        throw Error("A popup graphics class was not set, please set a popup graphics class using the "
                    "Engine.setPopupGraphics method");
    if (!popups_) {
        popups_ = make<PopupScreen>();
        listenTo(*popups_);
        obeyInputRequests(*popups_);
        popups_->addEventListener(ScreenEvent::CLOSE_POPUP, *this, &QuestEngine::closePopup);
        popups_->addEventListener(ScreenEvent::SWITCH_SCREEN, *this, &QuestEngine::switchScreen);
    }
    if (popupHidesInventory_)
        hideInventory();
    // Whatever the pop-up leaves uncovered, the room beneath takes no taps.
    view().setMouseChildren(false);
    // Directly above the main view: with the view at index 0 the layer goes to 1 and whatever was
    // there moves up.
    engineView().addChildAt(popups_, engineView().getChildIndex(view()) + 1);
    popups_->create(request.usePopupClass ? popupFrame_ : ClassRef(), request);
    // The layer may be new and still unscaled; the empty size means the main screen's own.
    rescale({});
}

void QuestEngine::removePopup(const ScreenEvent* closeEvent)
{
    if (!popups_)
        return;
    // Taken now, since `beforeClose` empties the static pointer.
    Screen* const closing = PopupScreen::popup();
    popups_->beforeClose();
    popups_->dispatchEvent(EngineEvent::ENABLE_ENGINE_VIEW);
    popups_->removeFromParent();
    if (!hasView())
        return;
    view().setMouseChildren(true);

    if (const auto* popup = dynamic_cast<PopupExtension*>(closing); popup && popup->mirrorScreen()) {
        if (auto* scene = dynamic_cast<InteractiveScreen*>(&getScreen(popup->mirrorScreen())))
            scene->updateMirror(popup->screenClass(), popup->getMirrorData());
    }
    // Without a close event, as in `cleanUp` and `restorePopups`, the main screen is not told and
    // plays no enter animation.
    if (Screen* screen = view().shownScreen(); closing && closeEvent && screen) {
        screen->redispatch(*closeEvent);
        if (auto* place = dynamic_cast<GameScreen*>(screen))
            place->enterAnim(*closeEvent);
    }
    showInventory();
}

Screen& QuestEngine::getPopupScreen(ClassRef screenClass)
{
    if (!popups_)
        throw Error("No pop-up has been opened in this game yet");
    return popups_->getScreen(screenClass);
}

void QuestEngine::testDialogs(const Ref<Bitmap>& portrait, bool textsInsteadOfKeys)
{
    if (!hasView())
        throw Error("Can only test dialogs when there's view in the engine");
    auto* screen = dynamic_cast<InteractiveScreen*>(view().shownScreen());
    if (!screen)
        throw Error("Can only test dialogs when there's an InteractiveScreen loaded in the view");
    Dialogue everything;
    for (const auto& [key, line] : LangController::all())
        everything.parts.push_back(Dialog::createPart(textsInsteadOfKeys ? line : key, portrait));
    screen->createDialog(std::move(everything));
}

void QuestEngine::rescale(std::optional<Point> designSize)
{
    if (!hasView() || !view().shownScreen())
        return;
    const Point device = getRawSize();
    const Point design = designSize.value_or(view().shownScreen()->originalSize());
    // Both widths are divisors below, the device's through 1 / scale.
    if (design.x <= 0 || design.y <= 0 || device.x <= 0)
        return;
    const double scale = device.x / design.x;
    // Width decides, and height is cut or padded evenly. A design of 800 x 600 on a device of 1000
    // x 700 gives scale 1.25 and height 750, so the offset is 25 and 25 device pixels are lost at
    // top and bottom. At 1000 x 800 the offset is -25 and the layers move down by 25.
    const double offset = (design.y * scale - device.y) / 2;
    for (View* layer : std::initializer_list<View*>{&view(), popups_.get()}) {
        if (layer) {
            layer->setRect(Rect{0, 0, design.x, design.y});
            layer->setScale(scale);
            layer->setY(-offset);
        }
    }
    View::resizeViewOffset = offset;
    View::resizeViewRatio = {1 / scale, 1 / scale};
    if (inventory_)
        inventory_->resize();
    Dialog::setStageOffset({0, offset}, 1 / scale);
    Hud::resize(device.y, offset);
}

Value QuestEngine::getSavedState()
{
    Value state = Engine::getSavedState();
    if (inventory_)
        state.set("_inventory", inventory_->getSavedState());
    if (!actions_.empty())
        state.set("_useItemsActions", actions_.getSavedState());
    if (popups_)
        state.set("_popup", popups_->getSavedState());
    return state;
}

void QuestEngine::loadSavedState(const Value& state)
{
    FunctionReference::resolveAfter([&] { restore(state); });

    // Screens that were shown only to take their state have asked for input to go off and on as they went by.
    const Screen* popup = PopupScreen::popup();
    // A lock of the open pop-up goes first; without one the main screen's lock decides, which may
    // be None.
    if (popup && popup->inputLock() != InputLock::None)
        resetInput(popups_.get(), popup->inputLock());
    else
        resetInput(&view(), view().shownScreen()->inputLock());
}

void QuestEngine::restore(const Value& state)
{
    Engine::loadSavedState(state);
    if (!state["_inventory"].isNull())
        strip().loadSavedState(state["_inventory"]);
    // Rows are only ever added, and a game saves its table whenever it has one: a save of a game that had rows before
    // it was restored cannot have none, and every use and combination would fail without them.
    const bool hadActions = !actions_.empty();
    actions_.loadSavedState(state["_useItemsActions"], view());
    if (hadActions && actions_.empty())
        state["_useItemsActions"].refuse("the item actions of the game");
    if (!state["_popup"].isNull())
        restorePopups(state["_popup"]);
    for (const auto& [key, screen] : view().getAllScreens()) {
        const auto* room = dynamic_cast<const InteractiveScreen*>(screen.get());
        if (!room)
            continue;
        for (const auto& [itemClass, item] : room->items()) {
            if (const auto* thing = dynamic_cast<const UseItem*>(item.get()))
                thing->checkActions();
        }
    }
}

// A state is loaded into an open layer, so the saved pop-up is opened, filled and closed again,
// and then reopened if it was open when saved. With isOpen false the layer thus ends up filled but
// off the stage.
void QuestEngine::restorePopups(const Value& state)
{
    // Opening the pop-up may make its own dialogue the current one. The main screen's is put back
    // before the final opening, so that the reopened pop-up can still take over.
    Dialog* const mainDialogue = Dialog::instance();
    const PopupRequest request = PopupScreen::savedRequest(state);
    createPopup(request);
    popups_->loadSavedState(state);
    removePopup();
    Dialog::setInstance(mainDialogue);
    if (state["isOpen"].asBool())
        createPopup(request);
}

} // namespace vel
