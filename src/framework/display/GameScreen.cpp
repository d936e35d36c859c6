/*
 * Holds a screen's hot-spots by target, its actors by class and its enter animations by previous
 * screen, and passes on what they send: switch events bubble up from the screen, and the actors'
 * lock requests become disableEngine and enableEngine calls. On SCREEN_LOAD the matching enter
 * animation runs, through animateActor when it is a record. Functions are registered under keys,
 * so that a save can name them. A restore tears everything down, rebuilds it through the same
 * create and add methods, and then checks that its animations can play.
 */
#include "framework/display/GameScreen.h"

#include "framework/utils/Utils.h"
#include "framework/utils/VelSoundController.h"
#include "runtime/core/ClassRegistration.h"
#include "runtime/core/Error.h"

namespace vel {
namespace {

const ClassRegistration<GameScreen, Screen> registration("com.velmora.display::GameScreen");
const ClassRegistration<SettingsScreen, GameScreen> settingsRegistration("com.velmora.display::SettingsScreen");

/// A hot-spot leads to a screen, to a bare picture, or nowhere, which ends the game.
ClassRef savedTarget(const Value& name)
{
    // "null" is the key under which getSavedState files the enter animation that stands for any
    // other screen, so it has to come back as an empty class.
    return name.isNull() || name == Value("null") ? ClassRef() : Utils::savedScreenOrPicture(name);
}

} // namespace

GameScreen::GameScreen(ClassRef graphicsClass) : Screen(graphicsClass) {}

ScreenConnector& GameScreen::createScreenConnectorNew(ClassRef symbol, ClassRef target, ConnectorOptions options)
{
    // The function gets its key before the hot-spot takes the record, so that the save can refer
    // to it by name.
    if (options.preAnim)
        options.preAnim = registerAnimObjectReference(symbol, target, *options.preAnim);
    const auto connector = make<ScreenConnector>(symbol, target, std::move(options));
    connector->addEventListener(ScreenEvent::SWITCH_SCREEN, *this, &GameScreen::relaySwitch);
    // An empty target is a valid key too: it is the hot-spot that ends the game.
    connectors_[target] = connector;
    addChild(connector);
    return *connector;
}

ScreenConnector* GameScreen::getConnector(ClassRef target) const
{
    const auto found = connectors_.find(target);
    return found == connectors_.end() ? nullptr : found->second.get();
}

ScreenConnector& GameScreen::connectorTo(ClassRef target) const
{
    ScreenConnector* const connector = getConnector(target);
    if (!connector)
        throw Error("No such connector: '" + target.text() + "' in screen: '" + screenClass().text() + "'");
    return *connector;
}

void GameScreen::changeConnector(ClassRef oldTarget, ClassRef newTarget)
{
    if (connectors_.empty())
        throw Error("No connectors were created at all.");
    // The entry is taken out whole, which keeps the hot-spot alive while it is filed under its new
    // target.
    const auto entry = connectors_.extract(oldTarget);
    if (!entry)
        throw Error("No connector exists for connecteeScreen " + oldTarget.text());
    connectors_[newTarget] = &entry.mapped()->setScreen(newTarget);
}

void GameScreen::disableConnector(ClassRef target) { connectorTo(target).removeSelf(); }

void GameScreen::enableConnector(ClassRef target) { connectorTo(target).enable().addListeners(); }

Actor& GameScreen::createActor(ClassRef actorClass, Frame idleState)
{
    // For an actor that is already here, idleState is ignored.
    if (!actorExists(actorClass)) {
        const auto actor = make<Actor>(actorClass, std::move(idleState));
        addActor(*actor);
        addChild(actor);
    }
    return *getActor(actorClass);
}

Actor* GameScreen::getActor(ClassRef actorClass) const
{
    const auto found = actors_.find(actorClass);
    return found == actors_.end() ? nullptr : found->second.get();
}

void GameScreen::addActor(Actor& actor)
{
    actors_[actor.actorClass()] = &actor;
    addActorListeners(actor);
}

void GameScreen::removeActor(ClassRef actorClass)
{
    if (actors_.empty())
        throw Error("There are no actors created");
    const auto entry = actors_.extract(actorClass);
    if (!entry)
        throw Error("No such actor: " + actorClass.text());
    // An actor that goes in mid-animation would never give the input back.
    if (lockingActors_.contains(entry.mapped().get()))
        enableEngine();
    // Has to follow the check above, because it also erases the actor from lockingActors_.
    removeActorListeners(*entry.mapped());
}

void GameScreen::deleteActor(Actor& actor)
{
    actor.destroy();
    actor.removeFromParent();
    // Comes last: the map's reference keeps the actor alive through the two calls before it, and
    // this one gives that reference up.
    removeActor(actor.actorClass());
}

// The cast holds because this handler is added in addActorListeners alone, where the sender is an
// Actor.
void GameScreen::deleteActorEvent(const ActorEvent& event) { deleteActor(static_cast<Actor&>(*event.target)); }

void GameScreen::addActorListeners(Actor& actor)
{
    actor.addEventListener(ActorEvent::REMOVE, *this, &GameScreen::deleteActorEvent);
    actor.addEventListener(ActorEvent::ANIM_DISABLED, *this, &GameScreen::actorInputRequest);
    actor.addEventListener(ActorEvent::ANIM_ENABLED, *this, &GameScreen::actorInputRequest);
}

void GameScreen::removeActorListeners(Actor& actor)
{
    // Removes just these three types, so other listeners that the screen may have on the actor
    // stay.
    for (const auto type : {ActorEvent::REMOVE, ActorEvent::ANIM_DISABLED, ActorEvent::ANIM_ENABLED})
        actor.removeEventListeners(*this, type.name);
    lockingActors_.erase(&actor);
}

void GameScreen::actorInputRequest(const ActorEvent& event)
{
    if (event.type == ActorEvent::ANIM_DISABLED) {
        // Each actor counts once, however often it asks. A release from an actor that holds no
        // lock is ignored in the same way below.
        if (lockingActors_.insert(event.target).second)
            disableEngine();
    } else if (lockingActors_.erase(event.target) != 0) {
        // The first release wins here as well: with two actors in mid-animation, the end of one
        // asks for input back while the other is still in the set. Until that one ends too,
        // inputLock still answers Animation.
        enableEngine();
    }
}

InputLock GameScreen::inputLock() const { return lockingActors_.empty() ? InputLock::None : InputLock::Animation; }

void GameScreen::animateActor(const AnimObject& animation, AnyEvent postAnimEvent)
{
    if (!animation.actorClass && !animation.sound && !animation.func)
        throw Error("No actorClass or sound passed inside animObject");
    if (animation.sound)
        VelSoundController::playSound(animation.sound);
    // With no actor there is no animation to wait for, so the function runs at once and
    // postAnimEvent is not used.
    if (!animation.actorClass) {
        animation.func.resolve(this)();
        return;
    }
    Actor* const actor = getActor(animation.actorClass);
    if (!actor)
        throw Error("No such actor: " + animation.actorClass.text() + "\nPlease create one using 'createActor(" +
                    animation.actorClass.text() +
                    ")'\nThis might be caused by trying to animate an item that isn't defined for animation "
                    "(anim:Object = false)");
    // From here the actor has charge of the completion, the lock and the event. Its lock requests
    // come back through actorInputRequest.
    actor->playAnim(animation.anim, animation.func, animation.deEngine, std::move(postAnimEvent));
}

AnimObject GameScreen::registerAnimReference(ClassRef actorClass, Frame state, Callback completion,
                                             std::optional<DeEngine> lock)
{
    return Actor::registerAnimReference(
        this, {.actorClass = actorClass, .anim = std::move(state), .func = std::move(completion), .deEngine = lock});
}

void GameScreen::addGameObject(const Ref<DisplayObject>& object)
{
    addChild(object);
    // The object is its own listener, so the screen's removeListeners does not touch this and the
    // object can still take itself away.
    object->addEventListener(EngineEvent::DESTROY, *object, &DisplayObject::removeFromParent, {.once = true});
}

AnimObject GameScreen::registerAnimObjectReference(ClassRef symbol, ClassRef otherScreen, AnimObject animation)
{
    // The key is built from the screen, the symbol, the other screen, the actor class and the
    // frame, but not from the function. Registering the same combination in the constructor
    // therefore gives the key that a save made later will name. Two records that differ only in
    // their function share one stem.
    const std::string stem =
        FunctionReference::createKey("Actor.createAnimObject", this, symbol ? symbol.text() : "noConnector",
                                     otherScreen, animation.actorClass, animation.anim);
    animation.func = animation.func.registered(this, stem, "null");
    return animation;
}

GameScreen::RegisteredEnter GameScreen::registerEnterReference(const EnterAnim& anim, ClassRef previousScreen)
{
    // A record takes the hot-spots' path without a symbol, so "noConnector" stands in its key. A
    // bare function gets a stem of its own.
    if (const auto* record = std::get_if<AnimObject>(&anim))
        return {registerAnimObjectReference({}, previousScreen, *record), previousScreen};
    const std::string stem = FunctionReference::createKey("GameScreen.addEnterFunc", this, previousScreen);
    return {Callback(std::get<Callback>(anim).registered(this, stem, "enterFunc")), previousScreen};
}

void GameScreen::addEnterAnim(const EnterAnim& anim, ClassRef previousScreen)
{
    // One entry for each previous screen: adding another for the same screen replaces the first.
    enterAnims_.insert_or_assign(previousScreen, registerEnterReference(anim, previousScreen).anim);
    listen(ScreenEvent::SCREEN_LOAD, &GameScreen::loaded);
}

void GameScreen::removeEnterAnim(ClassRef previousScreen)
{
    if (enterAnims_.empty())
        throw Error("No enter animations were created for this screen: " + screenClass().text());
    if (enterAnims_.erase(previousScreen) == 0)
        throw Error("Enter animation for screen '" + screenClass().text() + "' from screen '" + previousScreen.text() +
                    "' not found");
}

void GameScreen::loaded(const ScreenEvent& event)
{
    if (enterAnimsEnabled_)
        enterAnim(event);
}

void GameScreen::enterAnim(const ScreenEvent& event)
{
    // An exact match wins over the entry for any other screen, and the two never both run. With
    // entries for A and for none, coming from A runs A's, and coming from B runs the other.
    const auto found = enterAnims_.find(enterAnims_.contains(event.lastScreen()) ? event.lastScreen() : ClassRef());
    if (event.data.invoking || found == enterAnims_.end())
        return;
    // A copy, since a first arrival replaces its own entry.
    const EnterAnim anim = found->second;
    if (const auto* record = std::get_if<AnimObject>(&anim))
        animateActor(*record);
    else
        std::get<Callback>(anim).resolve(this)();
}

void GameScreen::switchToOther(ClassRef target, SwitchOptions options)
{
    ScreenEvent request{.screen = target, .screenInstance = this, .data = std::move(options.data)};
    request.preAnim = std::move(options.preAnim);
    // The screen handles neither event itself. It bubbles the request up, with itself as
    // screenInstance.
    bubbleEvent({options.root ? ScreenEvent::SWITCH_ROOT_SCREEN : ScreenEvent::SWITCH_SCREEN, request});
}

void GameScreen::changeState(int state)
{
    // Frames count from 1. Art with 3 frames takes 1 to 3, while 0 and 4 throw before the frame
    // shown has changed.
    if (state < 1)
        throw Error("The state of " + type().qualifiedName() +
                    " must be at least 1, the first frame; the art may need to be published again");
    if (state > totalFrames())
        throw Error("no such state (no such frame " + std::to_string(state) + " in " + type().qualifiedName() + ")");
    showFrame(state);
}

void GameScreen::addListeners()
{
    for (const auto& [target, connector] : connectors_) {
        // Puts back what removeListeners took off. The hot-spots and actors stayed in their maps
        // meanwhile, so nothing has to be created again.
        connector->addEventListener(ScreenEvent::SWITCH_SCREEN, *this, &GameScreen::relaySwitch);
        connector->addListeners();
    }
    for (const auto& [actorClass, actor] : actors_) {
        // Listening comes first, so that a lock request sent during the calls below reaches
        // actorInputRequest.
        addActorListeners(*actor);
        // One that is still in the middle of an animation keeps its lock, to give it back at the end.
        if (actor->locksInput())
            actor->disable();
        else
            actor->enable();
    }
}

void GameScreen::removeListeners()
{
    for (const auto& [target, connector] : connectors_) {
        connector->removeEventListeners(*this);
        connector->destroy();
    }
    for (const auto& [actorClass, actor] : actors_) {
        // Done before disable, so that a request sent from there no longer reaches this screen. It
        // also empties lockingActors_ one by one, after which inputLock answers None.
        removeActorListeners(*actor);
        actor->disable();
    }
}

void GameScreen::destroy(bool silent)
{
    // The map is emptied before the loop starts, so a call back into this screen during the
    // teardown finds no hot-spots and cannot disturb the walk. The temporary keeps them alive
    // until the loop ends.
    for (const auto& [target, connector] : std::exchange(connectors_, {})) {
        connector->removeEventListeners(*this);
        connector->destroy();
        connector->removeFromParent();
    }
    // deleteActor erases from the map, so the loop takes the first entry each time instead of
    // holding an iterator. It ends because addActor files every actor under its own actorClass().
    while (!actors_.empty())
        deleteActor(*actors_.begin()->second);
    enterAnims_.clear();
    if (!silent)
        dispatchEvent(EngineEvent::DESTROY, {.initiatingObject = this});
}

Value GameScreen::getSavedState()
{
    Value state = Screen::getSavedState();
    if (isClip())
        state.set("state", currentState());

    Value connectors = Value::record();
    // Keyed by the symbol of the art and not by the target, since the symbol is what a restore
    // builds the hot-spot from. The target is read from the hot-spot's own record.
    for (const auto& [target, connector] : connectors_)
        connectors.set(connector->graphicsDesignClass().text(), connector->getSavedState());
    Value actors = Value::record();
    for (const auto& [actorClass, actor] : actors_)
        actors.set(actorClass.text(), actor->getSavedState());
    Value enterAnims = Value::record();
    for (const auto& [previous, anim] : enterAnims_) {
        const auto* record = std::get_if<AnimObject>(&anim);
        // A record is saved as a record and a function by its saved reference. restoreContent
        // tells them apart by isRecord().
        enterAnims.set(previous ? previous.qualifiedName() : "null",
                       record ? cloneKeepClass(*record) : std::get<Callback>(anim).saved());
    }

    for (const auto& [name, table] :
         {Value::Field{"_connectors", connectors}, {"_actors", actors}, {"_enterAnims", enterAnims}}) {
        if (!table.fields().empty())
            state.set(name, table);
    }
    return state;
}

void GameScreen::loadSavedState(const Value& state)
{
    Screen::loadSavedState(state);
    // Comes before the teardown, so that a saved frame beyond the end of the art throws while the
    // current content still stands. A missing or zero state leaves the frame alone.
    if (state["state"].isTruthy() && isClip())
        changeState(state["state"].asInt());
    // Silent, because the screen is not closing: its owner must not get EngineEvent::DESTROY in
    // the middle of a restore.
    destroy(true);
    restoreContent(state);
    // Has to wait until restoreContent is done, because it looks for each actor among the restored
    // ones.
    checkAnimations(state);
    zIndexReorder();
}

void GameScreen::checkAnimations(const Value& state) const
{
    const Value actors = state["_actors"];
    const auto check = [&](const Value& saved) {
        // A saved function, a missing pre-animation and a record without an actor class all pass
        // unchecked, since they name no actor or frame.
        const std::optional<AnimObject> animation = saved.isRecord() ? populateObjectsClasses(saved) : std::nullopt;
        if (!animation || !animation->actorClass)
            return;
        const Actor* const actor = getActor(animation->actorClass);
        // Refuses the entry of the missing actor when there is a table of actors, and otherwise
        // the place where the table should be. The call must not return, because the next check
        // uses the pointer.
        if (!actor)
            (actors.isRecord() ? actors[animation->actorClass.text()] : actors).refuse("the actor that it plays");
        // An actor whose art is not a clip has no frames to compare with.
        if (actor->isClip() && !actor->hasFrame(animation->anim))
            saved["anim"].refuse("a frame of " + actor->text());
    };
    for (const auto& [symbol, saved] : Utils::savedTable(state["_connectors"]))
        check(saved["_preAnim"]);
    for (const auto& [previous, saved] : Utils::savedTable(state["_enterAnims"]))
        check(saved);
}

void GameScreen::restoreContent(const Value& state)
{
    for (const auto& [symbol, saved] : Utils::savedTable(state["_connectors"])) {
        // The saved record is used twice: its target, enabled flag, position and pre-animation
        // construct the hot-spot, and loadSavedState then applies the whole record to it.
        createScreenConnectorNew(Utils::savedGraphics(symbol), savedTarget(saved["_connecteeScreen"]),
                                 {.enabled = saved["_enabled"].asBool(),
                                  .position = saved["_loc"].asPoint(),
                                  .preAnim = populateObjectsClasses(saved["_preAnim"])})
            .loadSavedState(saved);
    }
    // The default idle frame serves only until the saved state is loaded into the actor.
    for (const auto& [actorClass, saved] : Utils::savedTable(state["_actors"]))
        createActor(Utils::savedGraphics(actorClass)).loadSavedState(saved);
    for (const auto& [previous, saved] : Utils::savedTable(state["_enterAnims"])) {
        const auto record = saved.isRecord() ? populateObjectsClasses(saved) : std::nullopt;
        // Going through addEnterAnim registers the function and adds the SCREEN_LOAD listener,
        // just as for a new one. The key "null" becomes the entry for any other screen again.
        addEnterAnim(record ? EnterAnim(*record) : Callback(FunctionReference::fromSaved(saved)),
                     savedTarget(previous));
    }
}

} // namespace vel
