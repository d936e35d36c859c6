/*
 * Drives a room of actors, hot-spots and enter animations frame by frame, and checks what the
 * player would see as well as what a save holds. The fixture defines two rooms, and the tests
 * enter one, act on it through room() and hero(), advance frames, then compare the event log, the
 * current room or the saved record. Completions are stored as text keys rather than as functions,
 * so several tests pin the exact keys and check that a restore finds the function behind them
 * again. The last tests damage one field of a good save at a time and expect the restore to fail
 * with an error that names the culprit.
 */
#include "framework/QuestTest.h"

namespace vel {
namespace {

class GameScreenTest : public QuestTest {
protected:
    // Looks the hero up in the current room on each call, so it follows room switches and
    // restores. The result is dereferenced, so the current room must hold a hero; it can't be used
    // after the hero is removed.
    static Actor& hero() { return *room().getActor(art::Hero); }
    // Dereferences the result of reference(), so the record's func must be a registered reference
    // and not a plain callback.
    static std::string keyOf(const AnimObject& record) { return record.func.reference()->key(); }

    // Yard has no actors, so hero() is valid while Hall is current and not after a switch to Yard.
    ClassRef yard = defineRoom("Yard");
    ClassRef hall = defineRoom("Hall", [](Room& screen) { screen.createActor(art::Hero); });
};

TEST_F(GameScreenTest, AnAnimationLocksInputAndThenCompletes)
{
    enter(hall);
    watch(hero(), "", ActorEvent::ANIM_DISABLED, ActorEvent::DISABLE, ActorEvent::ANIM_ENABLED, ActorEvent::ENABLE,
          ActorEvent::ANIM_FINISHED);
    hero().playAnim(2, noting("done"));
    // The second call comes while the first animation still runs. The log below has one disabled
    // pair, one enabled pair and the first call's "done", so this call neither restarts the
    // animation nor takes over its completion.
    hero().playAnim(0);
    advanceFrames(4);
    EXPECT_EQ(takeLog(), "actor_disabled; actor_dis");
    EXPECT_FALSE(inputIsOn());
    advanceFrames(20);
    EXPECT_EQ(takeLog(), "actor_enabled; actor_en; actor_finished_anim; done");
    EXPECT_TRUE(inputIsOn());
}

TEST_F(GameScreenTest, TheSentinelsPauseIdleAndRemove)
{
    enter(hall);
    hero().playAnim(2, Actor::PAUSE);
    advanceFrames(8);
    // PAUSE leaves the actor on its animation with the inner clip held at frame 6, although 8
    // frames were advanced. IDLE below takes the actor back to its own frame 1 instead.
    EXPECT_EQ(hero().inner<Clip>("anim").currentFrame(), 6);
    hero().playAnim(2, Actor::IDLE);
    advanceFrames(8);
    EXPECT_EQ(hero().currentFrame(), 1);
    hero().playAnim(2, Actor::REMOVE);
    advanceFrames(8);
    EXPECT_FALSE(room().actorExists(art::Hero));
}

TEST_F(GameScreenTest, InputComesBackWhateverInterruptsAnAnimation)
{
    // The order matters: each round starts by playing an animation on the hero, so the
    // interruption that removes him has to be last. The middle one runs a method of Yard and comes
    // back to Hall, which is why hero() still works in the round after it.
    const std::vector<std::function<void()>> interruptions{
        [] { hero().idle(); },
        [&] { room().invokeAnotherScreen(yard, "loadSavedState", Arguments::of(Value::record())); },
        [] { hero().removeSelf(); },
    };
    enter(hall);
    for (const auto& interrupt : interruptions) {
        hero().playAnim(2, Actor::IDLE);
        turn(interrupt);
        advanceFrames(8);
        // The pointer difference is the index of the interruption, so a failure tells which of the
        // three left input locked.
        ASSERT_TRUE(inputIsOn()) << &interrupt - interruptions.data();
    }
}

TEST_F(GameScreenTest, FunctionKeysAreTheSameInEveryRun)
{
    Room& screen = enter(hall);
    const AnimObject walk = Actor::createAnimObject(art::Hero, 2, [] {});
    const auto enterKey = [&](ClassRef from) {
        // std::get throws if the entry holds anything other than a Callback, so this also checks
        // the kind of value registered.
        return std::get<Callback>(screen.registerEnterReference(Callback([] {}), from).anim).reference()->key();
    };
    EXPECT_EQ(keyOf(screen.registerAnimReference(art::Hero, 2, [] {})),
              "[object Hall]|[class Hero_GD]|playAnim|2|animFinish");
    EXPECT_EQ(keyOf(hero().registerAnimReference(2, "removeMirror")),
              "[object Hall]|[class Hero_GD]|playAnim|2|removeMirror");
    EXPECT_EQ(keyOf(Actor::invokeExternalFuncNew(screen, "removeMirror")), "Actor.invoke|[object Hall]|removeMirror");
    // An empty hot-spot class is written as "noConnector" in the key, while the same animation
    // attached to the door has the door's class in that place.
    EXPECT_EQ(keyOf(screen.registerAnimObjectReference({}, yard, walk)),
              "Actor.createAnimObject|[object Hall]|noConnector|[class Yard]|[class Hero_GD]|2|null");
    // Registering directly and building a hot-spot with the same walk must give one key, or a
    // completion saved through one route could not be found through the other. This call also
    // creates the hot-spot that getConnector(yard) reads next; it is looked up by the screen it
    // leads to, not by its art.
    EXPECT_EQ(keyOf(screen.registerScreenConnectorReference(art::Door, yard, walk)),
              keyOf(*screen.createScreenConnectorNew(art::Door, yard, {.preAnim = walk}).preAnim()));
    EXPECT_EQ(keyOf(*screen.getConnector(yard)->preAnim()),
              "Actor.createAnimObject|[object Hall]|[class Door_GD]|[class Yard]|[class Hero_GD]|2|null");
    EXPECT_EQ(enterKey(yard), "GameScreen.addEnterFunc|[object Hall]|[class Yard]|enterFunc");
    // An enter function without a previous screen has "null" where the class would stand, so it
    // can't collide with the one for Yard.
    EXPECT_EQ(enterKey({}), "GameScreen.addEnterFunc|[object Hall]|null|enterFunc");
}

TEST_F(GameScreenTest, MistakesAreNamed)
{
    Room& screen = enter(hall);
    // The connector and enter animation messages depend on Hall having neither, so nothing may
    // create them earlier in this test. The two state numbers fail differently: 0 breaks the lower
    // bound, while 3 passes it and fails because the art has no such frame.
    expectErrors({
        {[] { hero().playAnim(2, "fly"); },
         "Can't find function 'fly' inside [object Hall], make sure function exists and PUBLIC"},
        {[] { make<Actor>(art::Well, 2); }, "[class Well_GD] is not a timeline clip"},
        {[&] { screen.animateActor({}); }, "No actorClass or sound passed inside animObject"},
        {[&] { screen.animateActor({.actorClass = art::Well}); }, "No such actor: [class Well_GD]\n"},
        {[&] { screen.enableConnector(yard); }, "No such connector: '[class Yard]' in screen: '[class Hall]'"},
        {[&] { screen.changeConnector(yard, hall); }, "No connectors were created at all."},
        {[&] { screen.removeEnterAnim(yard); }, "No enter animations were created for this screen: [class Hall]"},
        {[&] { screen.changeState(0); }, "must be at least 1"},
        {[&] { screen.changeState(3); }, "no such state (no such frame 3 in Test.screens::Hall)"},
    });
}

TEST_F(GameScreenTest, AnExitSoundsWalksAndThenSwitches)
{
    auto& door = enter(hall).createScreenConnectorNew(art::Door, yard,
                                                      {.enabled = false,
                                                       .preAnim = Actor::createAnimObject(art::Hero, 2, Actor::IDLE),
                                                       .clickSound = defineSound("Creak_MP3")});
    // Calling enable() on the hot-spot does not make it reachable while its enabled option is off.
    // The room's enableConnector is what opens it.
    EXPECT_FALSE(reach(door.enable()));
    room().enableConnector(yard);
    tap(door);
    EXPECT_THAT(audio().played(), ElementsAre("Creak_MP3"));
    // The sound plays on the tap, but the switch waits for the walk: after 4 frames the room is
    // still Hall, and the fifth brings Yard.
    advanceFrames(4);
    EXPECT_EQ(roomName(), "Hall");
    advanceFrames(1);
    EXPECT_EQ(roomName(), "Yard");
    enter(hall);
    // The opened hot-spot stays open after leaving Hall and coming back.
    EXPECT_TRUE(reach(door));

    // The walk's completion is saved under a key that holds a class text, and must come back as that reference.
    restore(save());
    // Hall's builder creates just the hero, so this hot-spot comes from the save. It is looked up
    // again instead of using the earlier door reference.
    tap(*room().getConnector(yard));
    advanceFrames(5);
    EXPECT_EQ(roomName(), "Yard");
}

TEST_F(GameScreenTest, AHotSpotRollsOverAndAMirroredOneKeepsItsPlace)
{
    auto& gate = enter(hall).createScreenConnectorNew(art::Gate, yard, {.frame = Frame()});
    hoverOver(gate);
    EXPECT_EQ(gate.currentFrame(), 2);
    runtime().pointerMove({});
    EXPECT_EQ(gate.currentFrame(), 1);
    // A paused hot-spot ignores the tap, so the room stays Hall.
    gate.pause();
    tap(gate);
    EXPECT_EQ(roomName(), "Hall");
    // A plain flip of a 100 wide picture about its left edge would cover -100 to 0. The bounds
    // still start at 0, so the mirrored hot-spot is shifted back into place; the height of 100
    // shows that a 0 in the scale leaves that axis alone.
    EXPECT_EQ(make<ScreenConnector>(art::Face, yard, ConnectorOptions{.scale = {-1, 0}})->bounds(),
              (Rect{0, 0, 100, 100}));
}

TEST_F(GameScreenTest, TheEnterAnimationIsChosenByThePreviousScreenAndSurvivesASave)
{
    const ClassRef porch = defineRoom("Porch", {}, [&](Room& screen) {
        screen.addEnterFunc(noting("from anywhere"));
        screen.addEnterFunc(noting("from the hall"), hall);
        screen.addEnterFunc(noting("from the yard"), yard);
    });
    // The builder registers a function for Yard and this call takes it away again, so the save has
    // to carry the removal past the next run of the builder.
    enter(porch).removeEnterAnim(yard);
    restore(save());
    // A single entry covers both the first entering and the restore, so the general function does
    // not run twice.
    EXPECT_EQ(takeLog(), "from anywhere");
    for (const ClassRef previous : {hall, yard}) {
        enter(previous);
        enter(porch);
    }
    // From Hall the specific function runs in place of the general one, not in addition to it.
    // From Yard the removed function stays away and the general one steps in.
    EXPECT_EQ(takeLog(), "from the hall; from anywhere");
}

TEST_F(GameScreenTest, ASaveReplacesWhatCreateBuiltAndReplaysAnAnimation)
{
    // Declared outside the builder because the builder assigns it, and does so again if a restore
    // builds the room anew.
    AnimObject bow;
    const ClassRef porch = defineRoom("Porch", [&](Room& screen) {
        screen.createActor(art::Hero);
        screen.createActor(art::Chest);
        screen.createActor(art::Well);
        screen.createScreenConnectorNew(art::Door, hall, {.enabled = false});
        // Registering inside the builder puts the function back under its key before a saved
        // animation needs it.
        bow = screen.registerAnimReference(art::Hero, 2, noting("bowed"));
    });
    // From here each change departs from what the builder makes: the chest goes, and the door
    // leads to Yard and is open. The hot-spot has to be addressed by its new screen once
    // changeConnector has run.
    enter(porch).getActor(art::Chest)->removeSelf();
    room().changeConnector(hall, yard);
    room().enableConnector(yard);
    room().bumpDepth(hero());
    room().playActorFromRegisteredReference(bow);
    // Saved 3 frames into an animation that takes 5.
    advanceFrames(3);
    const Value state = save();
    const Value saved = state["_view"]["_screens"]["Test.screens::Porch"];
    EXPECT_EQ(fieldsOf(saved), "zIndex state _connectors _actors");
    EXPECT_EQ(fieldsOf(saved["_actors"]["[class Hero_GD]"]), "zIndex visible _idleAnim initialAnim _func");
    EXPECT_EQ(fieldsOf(saved["_connectors"]["[class Door_GD]"]),
              "zIndex _loc _connecteeScreen _enabled _preAnim _rollover params");

    restore(state);
    // Had the animation gone on from its third frame, it would have finished within these 4. It is
    // still running and input is still locked, so the restore plays it from the start, and the
    // fifth frame ends it.
    advanceFrames(4);
    // The save records which animation runs but not how far it got, so 4 frames later it is still
    // equal.
    EXPECT_EQ(save(), state);
    EXPECT_FALSE(inputIsOn());
    advanceFrames(1);
    EXPECT_EQ(takeLog(), "bowed");
    tap(*room().getConnector(yard));
    EXPECT_EQ(roomName(), "Yard");
}

/// The record with the value at that path of fields replaced.
Value replaced(Value record, const std::vector<std::string>& path, Value value, std::size_t depth = 0)
{
    // The path must name at least one field, as this reads an entry before any length is compared.
    const std::string& field = path[depth];
    // With a path of three fields, depths 0 and 1 recurse into the nested record and depth 2
    // stores the value. Each level then sets the changed copy back into its parent. One branch is
    // evaluated, so value is moved once per level.
    record.set(field, depth + 1 == path.size() ? std::move(value)
                                               : replaced(record[field], path, std::move(value), depth + 1));
    return record;
}

TEST_F(GameScreenTest, AnAnimationThatWouldEndInAFunctionNobodyRegisteredFailsItsRestore)
{
    AnimObject bow;
    const ClassRef porch = defineRoom("Porch", [&](Room& screen) {
        screen.createActor(art::Hero);
        bow = screen.registerAnimReference(art::Hero, 2, noting("bowed"));
    });
    enter(porch);
    // The animation must be running when the game is saved, so that the hero's record carries the
    // _func that is swapped below.
    room().playActorFromRegisteredReference(bow);
    const Value state = save();

    const Value damaged =
        replaced(state, {"_view", "_screens", "Test.screens::Porch", "_actors", "[class Hero_GD]", "_func"},
                 FunctionReference("[class Actor]|NOBODY_FUNC").saved());

    EXPECT_THAT(errorOf([&] { restore(damaged); }), HasSubstr("NOBODY_FUNC"));
}

TEST_F(GameScreenTest, ASaveWhoseAnimationsTheScreenCouldNotPlayFailsItsRestore)
{
    const AnimObject walk{.actorClass = art::Hero, .anim = 2};
    const ClassRef porch = defineRoom("Porch", [&](Room& screen) {
        screen.createActor(art::Hero);
        screen.createScreenConnectorNew(art::Door, yard, {.preAnim = walk});
        screen.addEnterAnim(walk, hall);
        screen.addEnterFromRegisteredReference(screen.registerEnterReference(noting("from the yard"), yard));
        screen.createUseItem(art::Well).addAction(noting("well"));
    });
    enter(porch);
    const Value state = save();
    const Value saved = state["_view"]["_screens"]["Test.screens::Porch"];
    // The key of the action is read from the save rather than spelled out, so this test does not
    // depend on its format.
    const std::string bareTap = saved["_items"]["[class Well_GD]"]["_useFunctions"].fields().at(0).first;
    const std::vector<std::string> here{"_view", "_screens", "Test.screens::Porch"};
    // Puts the path of Porch in front, so that each row names just the part inside the room.
    const auto at = [&](std::vector<std::string> path) {
        path.insert(path.begin(), here.begin(), here.end());
        return path;
    };
    Value preAnim = saved["_connectors"]["[class Door_GD]"]["_preAnim"];
    preAnim.erase("actorClass");

    // The untouched save must restore without an error; otherwise the failures below would prove
    // nothing about the damage.
    ASSERT_EQ(errorOf([&] { restore(state); }), "");
    // Each row holds the field to replace, the bad value and a text that the error must contain.
    const struct {
        std::vector<std::string> path;
        Value value;
        const char* named;
    } damages[]{
        // The actor that the hot-spot and the enter animation play is gone.
        {at({"_actors"}), Value(), "_actors"},
        // Frames that the actor's art does not have.
        {at({"_actors", "[class Hero_GD]", "_idleAnim"}), "bowing", "_idleAnim"},
        {at({"_enterAnims", "Test.screens::Hall", "anim"}), "bowing", "anim"},
        // A record that has lost the actor it plays.
        {at({"_connectors", "[class Door_GD]", "_preAnim"}), preAnim, "actorClass"},
        // Functions that nobody registers.
        {at({"_enterAnims", "Test.screens::Yard"}), FunctionReference("GameScreen.addEnterFunc|NOBODY").saved(),
         "NOBODY"},
        {at({"_items", "[class Well_GD]", "_useFunctions", bareTap}),
         FunctionReference("[object Porch]|NOBODY").saved(), "NOBODY"},
    };
    for (const auto& damage : damages)
        EXPECT_THAT(errorOf([&] { restore(replaced(state, damage.path, damage.value)); }), HasSubstr(damage.named))
            << damage.path.back();
}

TEST_F(GameScreenTest, AnActorThatLeavesRightAfterARestoreStaysAway)
{
    enter(hall);
    restore(save());
    // The Ref keeps the actor alive after it has left the room, so its parent can still be asked
    // for.
    const Ref<Actor> gone(&hero());
    gone->removeSelf();
    // Lets work left over from the restore run without moving the clock, as that is what could put
    // the actor back.
    advance(0ms);
    EXPECT_FALSE(gone->parent());
}

} // namespace
} // namespace vel
