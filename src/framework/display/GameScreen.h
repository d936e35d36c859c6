#pragma once

#include "framework/display/Actor.h"
#include "framework/display/Screen.h"
#include "framework/display/ScreenConnector.h"

#include <map>
#include <set>

namespace vel {

/// What a screen does on arrival: call a function, or play a record.
using EnterAnim = std::variant<Callback, AnimObject>;

struct SwitchOptions {
    /// From a pop-up: switch the main view.
    bool root = false;
    std::optional<AnimObject> preAnim;
    LoadData data;
};

/// A playable place: hot-spots, actors, enter animations and a state frame, all of which it saves.
///
/// A restore constructs the screen and sends it CREATE before it applies the saved state. Every function that the
/// state may name must be registered by then.
class GameScreen : public Screen {
public:
    explicit GameScreen(ClassRef graphicsClass);

    // Hot-spots, one for each target screen.
    ScreenConnector& createScreenConnectorNew(ClassRef symbol, ClassRef target, ConnectorOptions options = {});
    ScreenConnector* getConnector(ClassRef target) const;
    void changeConnector(ClassRef oldTarget, ClassRef newTarget);
    void disableConnector(ClassRef target);
    void enableConnector(ClassRef target);

    // Actors, one for each class.
    /// Gives the actor of that class unchanged when there is one.
    Actor& createActor(ClassRef actorClass, Frame idleState = 1);
    Actor* getActor(ClassRef actorClass) const;
    bool actorExists(ClassRef actorClass) const { return actors_.contains(actorClass); }
    void animateActor(const AnimObject& animation, AnyEvent postAnimEvent = {});
    /// For the constructor: registers a completion, and gives the record to play later.
    AnimObject registerAnimReference(ClassRef actorClass, Frame state, Callback completion,
                                     std::optional<DeEngine> lock = {});
    void playActorFromRegisteredReference(const AnimObject& registered) { animateActor(registered); }
    void bumpDepth(DisplayObject& child) { addChild(&child); }
    /// Shows an object until it sends EngineEvent::DESTROY.
    void addGameObject(const Ref<DisplayObject>& object);

    // Enter animations, by the screen that the player comes from; none stands for any other.
    struct RegisteredEnter {
        EnterAnim anim;
        ClassRef previousScreen;
    };
    void addEnterAnim(const EnterAnim& anim, ClassRef previousScreen = {});
    void addEnterFunc(const Callback& function, ClassRef previousScreen = {})
    {
        addEnterAnim(function, previousScreen);
    }
    void removeEnterAnim(ClassRef previousScreen);
    RegisteredEnter registerEnterReference(const EnterAnim& anim, ClassRef previousScreen = {});
    void addEnterFromRegisteredReference(const RegisteredEnter& enter)
    {
        addEnterAnim(enter.anim, enter.previousScreen);
    }
    /// Registers the function of a hot-spot's pre-animation, or without a symbol that of an enter animation.
    AnimObject registerAnimObjectReference(ClassRef symbol, ClassRef otherScreen, AnimObject animation);
    /// For the constructor of a screen that makes a hot-spot only later: the key of its pre-animation.
    AnimObject registerScreenConnectorReference(ClassRef symbol, ClassRef target, AnimObject animation)
    {
        return registerAnimObjectReference(symbol, target, std::move(animation));
    }
    void disableEnterAnims() { enterAnimsEnabled_ = false; }
    void enableEnterAnims() { enterAnimsEnabled_ = true; }
    /// Runs the one for the event's previous screen, unless the load is an invoking one.
    void enterAnim(const ScreenEvent& event);

    /// No target ends the game.
    void switchToOther(ClassRef target, SwitchOptions options = {});
    /// Shows that frame of the screen's own art.
    void changeState(int state);
    int currentState() const { return currentFrame(); }

    void addListeners() override;
    void removeListeners() override;
    void destroy(bool silent = false) override;
    InputLock inputLock() const override;
    Value getSavedState() override;
    /// What the save holds replaces all that CREATE has built.
    void loadSavedState(const Value& state) override;

protected:
    const std::map<ClassRef, Ref<ScreenConnector>>& connectors() const { return connectors_; }
    /// Throws when there is none.
    ScreenConnector& connectorTo(ClassRef target) const;

    /// Keeps and listens to an actor that something else has put on the screen.
    void addActor(Actor& actor);
    /// Forgets an actor; it stays on the screen.
    void removeActor(ClassRef actorClass);
    void deleteActor(Actor& actor);

    /// Rebuilds the content after the defaults have been torn down.
    virtual void restoreContent(const Value& state);

private:
    /// Throws when an enter animation or the pre-animation of a hot-spot would play an actor that the restored screen
    /// lacks, or a frame that its art lacks: the game would fail each time it came to it.
    void checkAnimations(const Value& state) const;
    void relaySwitch(const ScreenEvent& event) { bubbleEvent(event); }
    void addActorListeners(Actor& actor);
    void removeActorListeners(Actor& actor);
    void deleteActorEvent(const ActorEvent& event);
    void actorInputRequest(const ActorEvent& event);
    void loaded(const ScreenEvent& event);

    std::map<ClassRef, Ref<ScreenConnector>> connectors_;
    std::map<ClassRef, Ref<Actor>> actors_;
    /// The actors whose last request was to switch input off.
    std::set<const EventDispatcher*> lockingActors_;
    std::map<ClassRef, EnterAnim> enterAnims_;
    bool enterAnimsEnabled_ = true;
};

/// A screen that the HUD shows as a panel. No view loads it, so it gets no CREATE; it closes by `destroy`.
class SettingsScreen : public GameScreen {
public:
    using GameScreen::GameScreen;
};

} // namespace vel
