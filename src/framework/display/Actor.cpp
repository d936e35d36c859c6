/*
 * An actor shows a state of its symbol and can play the "anim" clip within it once, followed by a
 * completion. playAnim() stores the completion, the lock and the event to pass on, and
 * checkFrame() then waits on the ticks for the last frame to use them up. The completion is held
 * as a FunctionReference, so that a save can name it and a restore can play the animation again.
 * The static functions build the AnimObject records that describe such steps.
 */
#include "framework/display/Actor.h"

#include "runtime/core/ClassRegistration.h"
#include "runtime/core/Error.h"
#include "runtime/time/Timers.h"

namespace vel {
namespace {

const ClassRegistration<Actor, GraphicsDesignExtension> registration("com.velmora.display::Actor");

// The key is made of the class and a name, and the actor comes in as the argument, so one
// reference serves all actors.
FunctionReference sentinel(const char* name, void (Actor::*operation)())
{
    return FunctionReference::createFunctionReference(FunctionReference::createKey(classOf<Actor>(), name),
                                                      [operation](Actor& actor) { (actor.*operation)(); });
}

} // namespace

const FunctionReference Actor::PAUSE = sentinel("PAUSE_FUNC", &Actor::pauseAnim);
const FunctionReference Actor::IDLE = sentinel("IDLE_FUNC", &Actor::idle);
const FunctionReference Actor::REMOVE = sentinel("REMOVE_FUNC", &Actor::removeSelf);

Actor::Actor(ClassRef actorClass, Frame idleState)
    : GraphicsDesignExtension(actorClass), actorClass_(actorClass), idleState_(std::move(idleState))
{
    setMouseChildren(false);
    idle();
}

Actor& Actor::playAnim(const Frame& state, const Callback& completion, std::optional<DeEngine> lock,
                       AnyEvent postAnimEvent)
{
    // An empty state changes nothing: an animation under way goes on, with its completion.
    if (!state)
        return *this;
    // An animation that is cut short must not leave the scene's input off for good.
    const bool wasLocking = locksInput();
    // locksInput() depends on watching_, so it had to be read before this. The completion and
    // event of an animation that is cut short are replaced below without being used.
    setWatching(false);
    completion_ = *registerAnimReference(state, completion).func.reference();
    lock_ = lock.value_or(DeEngine{});
    postAnimEvent_ = std::move(postAnimEvent);

    if (isClip())
        showFrame(state);
    else if (state != Frame(1))
        throw Error(actorClass_.text() + " is not a timeline clip and has no state " + state.text() +
                    ", check its art");
    // Looked up after the state is shown, since each frame may hold another "anim" or none.
    inner_ = dynamic_cast<Clip*>(getInner("anim", {.optional = true}));

    if (inner_ && completion_) {
        disable();
        setWatching(true);
        inner_->gotoAndPlay(1);
    } else {
        // The animation cut short will no longer reach checkFrame(), so its ANIM_ENABLED is sent
        // from here. idle(), for example, passes enable = false, but after an animation that had
        // input off this becomes true.
        lock_.enable = lock_.enable || wasLocking;
        enable();
    }
    return *this;
}

AnimObject Actor::registerAnimReference(const Frame& state, const Callback& completion, std::optional<DeEngine> lock)
{
    return registerAnimReference(parent(),
                                 {.actorClass = actorClass_, .anim = state, .func = completion, .deEngine = lock});
}

AnimObject Actor::registerAnimReference(Object* screen, const AnimObject& animation)
{
    AnimObject registered = animation;
    // The stem names the screen, the class and the state, but no instance. A completion registered
    // before its actor exists thus gets the same stem as one that playAnim() registers once the
    // actor stands on that screen.
    const std::string stem = FunctionReference::createKey(screen, animation.actorClass, "playAnim", animation.anim);
    registered.func = animation.func.registered(screen, stem, "animFinish");
    return registered;
}

void Actor::setWatching(bool watching)
{
    // Returns when nothing changes, so that the listener is added and removed once for each
    // change.
    if (std::exchange(watching_, watching) == watching)
        return;
    if (watching)
        frameTicks().addEventListener(Event::TICK, *this, &Actor::checkFrame);
    else
        frameTicks().removeEventListener(Event::TICK, *this, &Actor::checkFrame);
}

void Actor::checkFrame()
{
    // Watching is switched on only when there is an inner clip, and off before inner_ is replaced,
    // so the flag also guards the pointer.
    if (!watching_ || !inner_->onLastFrame())
        return;
    // Ends first, so that a listener or the completion can start another animation and have it
    // watched.
    setWatching(false);
    enable();
    dispatchEvent(ActorEvent::ANIM_FINISHED, {.postAnimEvent = std::exchange(postAnimEvent_, {})});
    // The field is emptied before the call. A completion that plays something new can then store
    // its own, and a save made meanwhile does not name one that has already run.
    FunctionReference::reconstructFunctionReference(std::exchange(completion_, FunctionReference()))(
        Arguments::of(this));
}

Actor& Actor::setIdle(Frame state)
{
    idleState_ = std::move(state);
    return *this;
}

void Actor::idle() { playAnim(idleState_, {}, DeEngine{.disable = false, .enable = false}); }

void Actor::pauseAnim()
{
    if (inner_)
        inner_->stop();
}

void Actor::enable()
{
    if (lock_.enable)
        dispatchEvent(ActorEvent::ANIM_ENABLED);
    dispatchEvent(ActorEvent::ENABLE);
}

void Actor::disable()
{
    if (lock_.disable)
        dispatchEvent(ActorEvent::ANIM_DISABLED);
    dispatchEvent(ActorEvent::DISABLE);
}

Actor& Actor::show()
{
    setVisible(true);
    return *this;
}

Actor& Actor::hide()
{
    setVisible(false);
    return *this;
}

Actor& Actor::toggle() { return visible() ? hide() : show(); }

void Actor::removeSelf() { dispatchEvent(ActorEvent::REMOVE); }

void Actor::destroy()
{
    // Without this, a later tick could still call the pending completion after DESTROY.
    setWatching(false);
    dispatchEvent(EngineEvent::DESTROY);
}

Value Actor::getSavedState()
{
    Value state = GraphicsDesignExtension::getSavedState();
    state.set("visible", visible());
    state.set("_idleAnim", savedFrame(idleState_));
    if (isClip())
        state.set("initialAnim", currentFrame());
    if (completion_)
        state.set("_func", completion_.saved());
    return state;
}

void Actor::loadSavedState(const Value& state)
{
    GraphicsDesignExtension::loadSavedState(state);
    idleState_ = frameFromSaved(state["_idleAnim"]);
    if (isClip()) {
        // The frame it returns to after every animation: one that the art lacks would fail each of them.
        if (!hasFrame(idleState_))
            state["_idleAnim"].refuse("a frame of " + text());
        // Neither the lock nor the event to pass on is in the save, so the replay takes the
        // defaults of playAnim() for both.
        playAnim(frameFromSaved(state["initialAnim"]), FunctionReference::fromSaved(state["_func"]));
    }
    setVisible(state["visible"].asBool());
}

AnimObject Actor::createAnimObject(ClassRef actorClass, Frame state, Callback completion)
{
    return {.actorClass = actorClass, .anim = std::move(state), .func = std::move(completion)};
}

AnimObject Actor::invokeExternalFunc(Function function, Arguments arguments)
{
    return createFuncObject(invokeExternalFuncRaw(std::move(function), std::move(arguments)));
}

Function Actor::invokeExternalFuncRaw(Function function, Arguments arguments)
{
    // The closure holds the function and its arguments, so it can run long after this call has
    // returned, and more than once.
    return [function = std::move(function), arguments = std::move(arguments)] { function(arguments); };
}

AnimObject Actor::createFuncObjectNew(Object& target, const std::string& method, const Function& function)
{
    if (!function)
        return {.func = FunctionReference::createFunctionReference(target, method)};
    // The function is bound to the target here, since whoever plays the record passes no target.
    return {.func = FunctionReference::createFunctionReference(
                FunctionReference::createKey("Actor.invoke", &target, method), function.boundTo(target))};
}

AnimObject Actor::registerExternalFunc(Object& target, const std::string& method, Arguments arguments)
{
    return createFuncObjectNew(target, method,
                               invokeExternalFuncRaw(publishedMethod(target, method), std::move(arguments)));
}

} // namespace vel
