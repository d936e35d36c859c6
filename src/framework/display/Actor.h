#pragma once

#include "framework/display/AnimObject.h"
#include "framework/display/events/ActorEvent.h"
#include "framework/display/events/EngineEvent.h"
#include "framework/utils/GraphicsDesignExtension.h"

namespace vel {

/// An animated thing. Each frame of its symbol is a state, and a state may hold a clip named "anim" that animates it.
class Actor : public GraphicsDesignExtension {
public:
    explicit Actor(ClassRef actorClass, Frame idleState = 1);

    /// Completions: hold the last frame, return to the idle state, leave the screen.
    static const FunctionReference PAUSE;
    static const FunctionReference IDLE;
    static const FunctionReference REMOVE;

    /// Shows a state. Given a completion, and an "anim" to play, it plays that once with the scene's input off (unless
    /// `lock` says otherwise), sends ANIM_FINISHED with `postAnimEvent`, and calls the completion with the actor.
    Actor& playAnim(const Frame& state, const Callback& completion = {}, std::optional<DeEngine> lock = {},
                    AnyEvent postAnimEvent = {});
    /// Registers the completion as `playAnim` would, so that a restored game finds it.
    AnimObject registerAnimReference(const Frame& state, const Callback& completion, std::optional<DeEngine> lock = {});
    /// The same for an actor of that class that is yet to stand on the screen.
    static AnimObject registerAnimReference(Object* screen, const AnimObject& animation);

    /// Does not change what is shown.
    Actor& setIdle(Frame state);
    void idle();
    void pauseAnim();
    /// An animation is playing that has asked for input to be off.
    bool locksInput() const { return watching_ && lock_.disable; }

    void enable();
    void disable();
    Actor& show();
    Actor& hide();
    Actor& toggle();
    /// Asks its owner to remove it.
    virtual void removeSelf();
    /// Does not take it off its parent; the owner does that.
    void destroy();

    /// The key under which its screen keeps it.
    ClassRef actorClass() const { return actorClass_; }
    void setActorClass(ClassRef actorClass) { actorClass_ = actorClass; }

    Value getSavedState() override;
    /// An animation that was under way starts again.
    void loadSavedState(const Value& state) override;

    static AnimObject createAnimObject(ClassRef actorClass, Frame state = 1, Callback completion = {});
    static AnimObject createWalkObject(Point to, ClassRef actorClass = {})
    {
        return {.actorClass = actorClass, .loc = to};
    }
    static AnimObject createSoundObject(ClassRef sound) { return {.sound = sound}; }
    /// These three are not registered, and so do not survive a save.
    static AnimObject createFuncObject(Function function) { return {.func = std::move(function)}; }
    static AnimObject invokeExternalFunc(Function function, Arguments arguments);
    static Function invokeExternalFuncRaw(Function function, Arguments arguments);
    /// Registers the function, or without one the target's published method, under the target and that name.
    static AnimObject createFuncObjectNew(Object& target, const std::string& method, const Function& function = {});
    /// A record that calls a published method and survives a save. The arguments are no part of its key.
    static AnimObject registerExternalFunc(Object& target, const std::string& method, Arguments arguments = {});
    static AnimObject invokeExternalFuncNew(Object& target, const std::string& method, Arguments arguments = {})
    {
        return registerExternalFunc(target, method, std::move(arguments));
    }

private:
    void setWatching(bool watching);
    void checkFrame();

    ClassRef actorClass_;
    Frame idleState_;
    Ref<Clip> inner_;
    FunctionReference completion_;
    DeEngine lock_;
    AnyEvent postAnimEvent_;
    bool watching_ = false;
};

} // namespace vel
