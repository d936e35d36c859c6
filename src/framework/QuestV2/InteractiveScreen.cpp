/*
 * Runs a quest screen made of tappable items, mirrors of pop-ups and a dialogue box, and passes on
 * what the player does with them. The create functions for items end in addItem, which files the
 * item by class, attaches the listeners and puts it on display. Pick-up, look and use events come
 * back through relay to bubbleEvent, which may remove the item first or hold the event until an
 * actor's animation has ended. A map reveal leaves the screen and finishes on a later load of it.
 * Saving adds items, mirrors, the open dialogue and a pending reveal to the base state, and
 * restoring rebuilds them in that order.
 */
#include "framework/QuestV2/InteractiveScreen.h"

#include "framework/QuestV2/PopupScreen.h"
#include "framework/QuestV2/QuestEngine.h"
#include "framework/QuestV2/items/SingleClickItem.h"
#include "framework/display/NavScreen.h"
#include "framework/utils/Utils.h"
#include "runtime/core/ClassRegistration.h"
#include "runtime/core/Error.h"

namespace vel {
namespace {

// Publishes removeMirror, so that it can be called by name in the way invokePopup calls a pop-up's
// methods.
const ClassRegistration<InteractiveScreen, GameScreen> registration("com.velmora.QuestV2::InteractiveScreen",
                                                                    VEL_METHODS(InteractiveScreen, removeMirror));

/// An item of that kind. `itemClass` is its art, or a subclass of the kind.
template <class Kind>
Ref<Kind> makeItem(ClassRef itemClass, ClassRef graphicsClass)
{
    // For a plain art class the result is a bare Kind drawn with itemClass, and graphicsClass is
    // not used.
    return itemClass.extends(classOf<Item>()) ? itemClass.create<Kind>(graphicsClass) : make<Kind>(itemClass);
}

} // namespace

InteractiveScreen::InteractiveScreen(ClassRef graphicsClass, Frame frame)
    : GameScreen(graphicsClass), dialogue_(make<DialogHost>(*this))
{
    if (isClip())
        showFrame(frame);
    // A base constructor runs before those of its subclasses, so this listener is registered
    // before a subclass can add its own for CREATE.
    listen(ScreenEvent::CREATE, &InteractiveScreen::finishCreation);
}

UseItem& InteractiveScreen::createUseItem(ClassRef itemClass, Frame restingFrame, const ItemOptions& options)
{
    // The flag is set on ScreenEvent::CREATE, so a call from a constructor throws. restoreItem
    // builds use items through here too, so a restore has to come after CREATE.
    if (!creationFinished_)
        throw Error(
            "All screens' items' commands should be set only inside 'override protected function createFunc():void'");
    const auto item = makeItem<UseItem>(itemClass, options.graphicsClass);
    if (restingFrame) {
        // As an actor the item can be found with getActor under its own class. removeItem,
        // addListeners and getSavedState compare that result with the item to recognise this
        // double role.
        addActor(item->setIdle(restingFrame));
        item->playAnim(restingFrame);
    }
    addItem(*item, options);
    return *item;
}

PickupItem& InteractiveScreen::createPickupItem(ClassRef itemClass, Pickup pickup, const ItemOptions& options)
{
    const auto item = makeItem<PickupItem>(itemClass, options.graphicsClass);
    item->setPickup(std::move(pickup));
    addItem(*item, options);
    return *item;
}

LookItem& InteractiveScreen::createLookItem(ClassRef itemClass, PopupRequest popup, Point location)
{
    const auto item = make<LookItem>(itemClass, popup);
    addItem(*item, {.location = location});
    return *item;
}

// The key in items_ is always the item's own class, which removeItem and destroy rely on. A second
// item of a class takes over the entry of the first. created_ gets the class as well and keeps it
// after removal.
void InteractiveScreen::addItem(Item& item, const ItemOptions& options)
{
    if (!options.name.empty())
        item.setName(options.name);
    item.enable();
    item.updateLocation(options.location);
    items_[item.itemClass()] = &item;
    created_.insert(item.itemClass());
    listenTo(item);
    addChild(&item);
    // Sent last, when the item is already filed, listened to and on display, so a handler of
    // CREATE can look it up on the screen.
    item.dispatchEvent(ItemEvent::CREATE);
}

// addItem calls this for a new item and addListeners for those already held; removeListeners
// undoes it. REMOVE goes to itemLeaves and is not relayed.
void InteractiveScreen::listenTo(Item& item)
{
    for (const auto type : {ItemEvent::PICKUP, ItemEvent::LOOK, ItemEvent::USE})
        item.addEventListener(type, *this, &InteractiveScreen::relay<ItemEvent>);
    item.addEventListener(UseEvent::CREATE, *this, &InteractiveScreen::relay<UseEvent>);
    item.addEventListener(ItemEvent::REMOVE, *this, &InteractiveScreen::itemLeaves);
}

Item* InteractiveScreen::getItem(ClassRef itemClass) const
{
    const auto found = items_.find(itemClass);
    return found == items_.end() ? nullptr : found->second.get();
}

// Throws for an item of another kind as well as for an absent one, since the cast gives null in
// both cases.
UseItem& InteractiveScreen::getUseItem(ClassRef itemClass) const
{
    auto* item = dynamic_cast<UseItem*>(getItem(itemClass));
    if (!item)
        throw Error(itemClass.text() + " is not a use item of " + text());
    return *item;
}

// Both lookups compare the object and not just the class, so removing an item leaves alone a
// different actor or item filed under the same class. created_ is not touched, which keeps
// itemCreated true.
void InteractiveScreen::removeItem(Item& item)
{
    if (getActor(item.itemClass()) == &item)
        removeActor(item.itemClass());
    if (getItem(item.itemClass()) == &item)
        items_.erase(item.itemClass());
    item.removeEventListeners(*this);
    item.destroy();
    item.removeFromParent();
}

void InteractiveScreen::itemLeaves(const ItemEvent& event)
{
    Item& item = *event.item;
    // Read before the removal, after which the item is no longer a child and has no depth.
    const int depth = getChildIndex(item);
    removeItem(item);
    // An actor of the same class takes the item's place, at its position and depth. It is created
    // after removeItem, which has by then released that class if the item was an actor itself.
    if (event.actorFrame) {
        Actor& actor = createActor(item.itemClass(), event.actorFrame);
        actor.setPosition(item.position());
        addChildAt(&actor, depth);
    }
}

void InteractiveScreen::toggleVisibility(bool shown, const std::vector<ClassRef>& itemClasses) const
{
    for (const ClassRef itemClass : itemClasses) {
        if (Item* item = getItem(itemClass))
            item->setVisible(shown);
    }
}

// Returns the action, so that a constructor can register it and keep it for later in one step.
Action InteractiveScreen::registerActionReference(ClassRef itemClass, Action action)
{
    UseItem::registerActionReference(*this, itemClass, action);
    return action;
}

void InteractiveScreen::injectItem(Ref<InventoryItem> item, std::string name, bool withSound)
{
    // The event has no item, just the inventory item in postItem, so bubbleEvent finds nothing to
    // remove from the screen.
    ItemEvent event{.postItem = std::move(item), .name = std::move(name)};
    if (!withSound)
        event.preAnim = AnimObject{.silent = true};
    bubbleEvent({ItemEvent::PICKUP, event});
}

void InteractiveScreen::invokePopup(ClassRef popupClass, std::string_view method, const Arguments& arguments)
{
    // The pop-up has to open while this event is being handled, because the next lines use it at
    // once.
    createPopup(popupClass);
    if (!PopupScreen::popup())
        throw Error("Only a screen that is shown can open " + popupClass.text());
    publishedMethod(*PopupScreen::popup(), method)(arguments);
}

Dialog& InteractiveScreen::createSingleDialog(const std::string& key, Ref<Bitmap> portrait, Callback finish)
{
    return dialogue_->openSingle(key, std::move(portrait), std::move(finish));
}

Dialogue InteractiveScreen::registerDialogReference(const std::string& key, Callback finish) const
{
    return registerDialogReference(
        {.parts = {Dialog::createPart(key, dialogue_->playerPortrait())}, .finish = std::move(finish)});
}

void InteractiveScreen::bubbleEvent(AnyEvent event)
{
    auto* const itemEvent = event.as<ItemEvent>();
    const bool isPickup = itemEvent && itemEvent->type == ItemEvent::PICKUP;
    // A picked-up item leaves before its event goes out. So does one whose class derives directly
    // from SingleClickItem; a class further down the hierarchy does not match, as just the
    // immediate base is compared.
    if (itemEvent && itemEvent->item && (isPickup || itemEvent->item->type().base() == classOf<SingleClickItem>()))
        removeItem(*itemEvent->item);

    // An item event or a screen event can carry an animation; for other events held is null and
    // they are dispatched straight away.
    PreAnimEvent* const held = itemEvent ? static_cast<PreAnimEvent*>(itemEvent) : event.as<ScreenEvent>();
    if (held && held->preAnim) {
        AnimObject& animation = *held->preAnim;
        if (isPickup && animation.sound)
            animation.sound = QuestEngine::pickupSound();
        if (animation.actorClass) {
            // The event travels with the animation and is sent on by postAnim when the actor has
            // finished. The listener fires once, so later animations of that actor do not bring
            // postAnim back. The actor must exist by the time getActor is called.
            animateActor(animation, event);
            getActor(animation.actorClass)
                ->addEventListener(ActorEvent::ANIM_FINISHED, *this, &InteractiveScreen::postAnim, {.once = true});
            return;
        }
        if (animation.loc)
            return;
        // This animation gets no event to carry, so the dispatch below does not wait for it.
        if (animation.func)
            animateActor(animation);
    }
    event.dispatchFrom(*this);
}

void InteractiveScreen::postAnim(const ActorEvent& event)
{
    // Dispatched directly, since bubbleEvent would hold an event that still carries its animation
    // a second time.
    if (event.postAnimEvent)
        event.postAnimEvent.dispatchFrom(*this);
}

void InteractiveScreen::mapReveal(const std::vector<ClassRef>& places, const Callback& finish,
                                  const std::string& mapName)
{
    if (places.empty())
        throw Error("A reveal needs at least one place");
    // The package of the first place decides which map is used, so the places should share one
    // package.
    const ClassRef mapClass = ClassRef::named(Utils::getPackage(places.front()) + mapName);
    const FunctionReference registeredFinish = registerRevealReference(finish);
    switchToOther(mapClass, {.data = {.invoking = true}});
    auto* map = dynamic_cast<NavScreen*>(View::currentScreen());
    // The switch must have made the map current by now. Throwing here comes before
    // awaitReturnFromMap, so a failed switch leaves no reveal pending.
    if (!map)
        throw Error(text() + " could not switch to the map " + mapClass.text());
    awaitReturnFromMap(registeredFinish);
    // In the same turn as the switch, so that no save falls between the two.
    map->revealPart(places, screenClass());
}

FunctionReference InteractiveScreen::registerRevealReference(const Callback& finish)
{
    // The key is built from this screen and a fixed name, so registering in the constructor and
    // again in mapReveal uses the same key.
    return finish.registered(this, FunctionReference::createKey(this, "mapReveal"), "finishFunc");
}

// Shared by mapReveal and restoreContent, so a game saved during a reveal waits for the return
// just as the running one did.
void InteractiveScreen::awaitReturnFromMap(FunctionReference finish)
{
    revealFinish_ = std::move(finish);
    disableEnterAnims();
    listen(ScreenEvent::SCREEN_LOAD, &InteractiveScreen::returnedFromMap, {.priority = -1});
}

void InteractiveScreen::returnedFromMap(const ScreenEvent& event)
{
    // Off display, this is still the load from which the reveal set out.
    if (event.data.invoking || !revealFinish_ || !stage())
        return;
    // Undoes the disabling in awaitReturnFromMap, so it is just this one return that comes without
    // an enter animation.
    enableEnterAnims();
    // The pending finish is cleared before it runs, so a finish that starts another reveal does
    // not have its new one wiped out.
    FunctionReference::reconstructFunctionReference (*std::exchange(revealFinish_, {}))();
}

void InteractiveScreen::mirrorOverItem(Actor& actor, ClassRef popupClass)
{
    addChild(mirrors_[popupClass] = make<PopupMirror>(popupClass, actor));
}

// Gives the slot itself, so removeMirror can empty it. A slot holding null means the mirror was
// removed but is remembered; no slot at all is an error.
Ref<PopupMirror>& InteractiveScreen::mirrorOf(ClassRef popupClass)
{
    const auto found = mirrors_.find(popupClass);
    if (found == mirrors_.end())
        throw Error("No mirror of " + popupClass.text() + " inside " + screenClass().text() +
                    ", the art may need to be published again");
    return found->second;
}

void InteractiveScreen::updateMirror(ClassRef popupClass, const MirrorData& data)
{
    if (const Ref<PopupMirror>& mirror = mirrorOf(popupClass))
        mirror->updateMirror(data);
}

void InteractiveScreen::removeMirror(ClassRef popupClass, bool forget)
{
    const Ref<PopupMirror> mirror = std::exchange(mirrorOf(popupClass), nullptr);
    if (!mirror)
        return;
    // The local reference keeps the mirror alive through these calls, as its slot is already
    // empty.
    mirror->destroy();
    mirror->removeFromParent();
    if (forget)
        mirrors_.erase(popupClass);
}

void InteractiveScreen::addListeners()
{
    GameScreen::addListeners();
    // Items that double as actors get their listeners here but are not enabled by this loop.
    for (const auto& [itemClass, item] : items_) {
        listenTo(*item);
        if (getActor(itemClass) != item.get())
            item->enable();
    }
    dialogue_->arm();
}

void InteractiveScreen::removeListeners()
{
    GameScreen::removeListeners();
    for (const auto& [itemClass, item] : items_) {
        item->removeEventListeners(*this);
        item->disable();
    }
    dialogue_->disarm();
}

void InteractiveScreen::destroy(bool silent)
{
    // The loop ends because removeItem erases the entry filed under the item's class. Erasing from
    // created_ as well makes itemCreated false again for the items still present.
    while (!items_.empty()) {
        created_.erase(items_.begin()->first);
        removeItem(*items_.begin()->second);
    }
    // Without forgetting, since erasing an entry would invalidate the iterator of this loop.
    for (const auto& entry : mirrors_)
        removeMirror(entry.first, false);
    dialogue_->reset();
    GameScreen::destroy(silent);
}

InputLock InteractiveScreen::inputLock() const
{
    return dialogue_->locksInput() ? InputLock::Dialogue : GameScreen::inputLock();
}

Value InteractiveScreen::getSavedState()
{
    Value state = GameScreen::getSavedState();
    Value actors = state.has("_actors") ? state["_actors"] : Value::record();
    Value items = Value::record();
    for (const auto& [itemClass, item] : items_) {
        items.set(item->graphicsDesignClass().text(), item->getSavedState());
        // An item that is also an actor is saved with the items and must not appear twice;
        // createUseItem makes it an actor again on restore.
        if (getActor(itemClass) == item.get())
            actors.erase(itemClass.text());
    }
    Value mirrors = Value::record();
    for (const auto& [popupClass, mirror] : mirrors_)
        mirrors.set(popupClass.qualifiedName(), mirror ? mirror->getSavedState() : Value());

    if (state.has("_actors"))
        state.set("_actors", actors);
    if (!created_.empty())
        state.set("_items", items);
    if (!mirrors_.empty())
        state.set("_mirrors", mirrors);
    if (dialog())
        state.set("_dialog", dialog()->getSavedState());
    // Tests whether a reveal is pending, not whether it has a finish, so one without a finish is
    // saved too.
    if (revealFinish_)
        state.set("_reveal", Value::record({{"finishFunc", revealFinish_->saved()}}));
    return state;
}

void InteractiveScreen::restoreContent(const Value& state)
{
    GameScreen::restoreContent(state);
    for (const auto& [graphicsClass, saved] : Utils::savedTable(state["_items"]))
        restoreItem(Utils::savedGraphics(graphicsClass), saved);

    for (const auto& [popupClass, saved] : Utils::savedTable(state["_mirrors"])) {
        if (saved.isNull())
            continue;
        const ClassRef covered = Utils::savedGraphics(saved["item"]);
        // Actors are tried before items, and both have to be rebuilt by now, which is why mirrors
        // come after them.
        Actor* const actor = actorExists(covered) ? getActor(covered) : getItem(covered);
        if (!actor)
            saved["item"].refuse("an actor of the screen");
        mirrorOverItem(*actor, Utils::savedScreenOrPicture(popupClass));
    }

    if (const Value box = state["_dialog"]; !box.isNull())
        dialogue_->restore(box);
    if (const Value reveal = state["_reveal"]; !reveal.isNull())
        awaitReturnFromMap(FunctionReference::fromSaved(reveal["finishFunc"]));
}

// The saved type selects the create function, and loadSavedState then fills in the rest. Use and
// pick-up items are built from their type with the graphics class as art, look items from the
// graphics class alone.
void InteractiveScreen::restoreItem(ClassRef graphicsClass, const Value& saved)
{
    const ClassRef itemType = Utils::savedClass(saved["itemType"], classOf<Item>());
    const ItemOptions options{.location = saved["loc"].asPoint(), .graphicsClass = graphicsClass};
    if (itemType.extends(classOf<UseItem>()))
        createUseItem(itemType, frameFromSaved(saved["initialAnim"]), options).loadSavedState(saved);
    else if (itemType.extends(classOf<PickupItem>()))
        createPickupItem(itemType, {}, options).loadSavedState(saved);
    else if (itemType.extends(classOf<LookItem>()))
        createLookItem(graphicsClass, LookItem::savedPopup(saved), options.location).loadSavedState(saved);
    else
        saved["itemType"].refuse("a kind of scene item");
}

} // namespace vel
