/*
 * Follows the view as it switches between screens, runs a method on another screen and returns,
 * plays cut-scenes and restores a save. Most checks compare a log filled by listeners on the
 * screens, the view and the engine, so both the events and their order are fixed here. Input is
 * one switch for the whole engine, which cut-scenes and new games also set.
 */
#include "framework/QuestTest.h"
#include "framework/display/CutScene.h"

namespace vel {
namespace {

// A screen with one method that can be called by name, and a field that shows whether its argument
// arrived.
struct Cellar : Screen {
    Cellar() : Screen(art::Room) {}
    void flood(int depth) { water = depth; }
    int water = 0;
};
// VEL_METHODS lists flood so that invokeAnotherScreen can find it from its text.
const ClassRegistration<Cellar, Screen> registration("Test.screens::Cellar", VEL_METHODS(Cellar, flood));

// The using lines make the inherited members public, so that the tests can call them on a Film
// directly.
struct Film : CutScene {
    Film(ClassRef next, bool once) : CutScene(art::Film, next, once) {}
    using CutScene::funcOnFrame;
    using CutScene::funcOnFrameRemove;
    using CutScene::getAnimInner;
    using CutScene::removeInnerGraphics;
};
const ClassRegistration<Film, CutScene> filmRegistration("Test.cutscenes::Film");

class ViewTest : public QuestTest {
protected:
    // Notes each event as label, type and screen, with "-" when the event has no screen and
    // "invoking" when the switch is an invocation. The label is captured by value because the
    // listeners outlive this call.
    void watchScreens(EventDispatcher& source, const std::string& label)
    {
        for (const auto type : {ScreenEvent::SCREEN_LOAD, ScreenEvent::SCREEN_UNLOAD, ScreenEvent::SCREEN_ADDED,
                                ScreenEvent::CUTSCENE_LOAD, ScreenEvent::CREATE})
            source.addEventListener(type, [this, label](const ScreenEvent& event) {
                note(label + " " + std::string(event.type) + " " + (event.screen ? event.screen.shortName() : "-") +
                     (event.data.invoking ? " invoking" : ""));
            });
    }

    ClassRef hall = defineRoom("Hall");
    // The listeners go in through the third argument, early enough to hear the room's own create
    // event.
    ClassRef yard = defineRoom("Yard", {}, [this](Room& screen) { watchScreens(screen, "yard"); });
};

TEST_F(ViewTest, ASwitchSendsItsEventsInOrderAndAScreenIsCreatedOnce)
{
    watchScreens(enter(hall), "hall");
    watchScreens(engine->view(), "view");
    room().switchToOther(yard);
    // A screen's own events name the other screen, while the view's events name the screen that is
    // loaded or unloaded: leaving Hall reads "hall screen_unloaded Yard" but "view screen_unloaded
    // Hall".
    EXPECT_EQ(takeLog(), "hall screen_unloaded Yard; view screen_unloaded Hall; view screen_loaded Yard; "
                         "view screen_added Yard; yard screen_create Yard; yard screen_loaded Hall");
    // Entering the screen that is already current sends nothing.
    enter(yard);
    EXPECT_EQ(takeLog(), "");
    enter(hall);
    enter(yard);
    EXPECT_THAT(takeLog(), testing::Not(HasSubstr("screen_create")));
}

TEST_F(ViewTest, AnInvocationComesBackToItsCallerEvenToABarePicture)
{
    Screen& picture = *View::currentScreen();
    watchScreens(picture, "caller");
    picture.invokeAnotherScreen(classOf<Cellar>(), "flood", Arguments::of(3));
    EXPECT_EQ(takeLog(), "caller screen_unloaded Cellar; caller screen_loaded Cellar invoking");
    // The caller is still the same object, not a new screen of the same class.
    EXPECT_EQ(View::currentScreen(), &picture);
    EXPECT_EQ(static_cast<Cellar&>(engine->getScreen(classOf<Cellar>())).water, 3);
    EXPECT_THAT(errorOf([&] { picture.invokeAnotherScreen(hall, "flood"); }), HasSubstr("flood"));
}

TEST_F(ViewTest, InputIsOneSwitchAndANewGameHasItOn)
{
    enter(hall).disableEngine(true);
    // Input is turned off twice and a single enableEngine brings it back, so the calls are not
    // counted.
    room().disableEngine();
    EXPECT_FALSE(inputIsOn());
    EXPECT_TRUE(engine->engineView().buttonMode());
    room().enableEngine();
    EXPECT_TRUE(inputIsOn());

    watch(room(), "room", EngineEvent::DESTROY);
    watch(engine->view(), "view", EngineEvent::DESTROY);
    watch(*engine, "engine", EngineEvent::DESTROY, EngineEvent::INIT);
    // Input is off when the old game ends, so the last check shows that the new game does not
    // inherit the lock.
    room().disableEngine();
    // Switching to an empty class ends the game and starts a new one. The view is destroyed before
    // the room and the engine, and the engine's init follows.
    turn([] { room().switchToOther({}); });
    EXPECT_EQ(takeLog(), "view destroy; room destroy; engine destroy; engine engine_init");
    EXPECT_EQ(memoryRequests(), 1);
    EXPECT_TRUE(inputIsOn());
    expectErrors({
        {[&] { engine->getScreen({}); }, "The Screen to load cannot be null"},
        {[&] { make<Engine>()->loadScreen(hall); }, "View was not created, might need to do '_engine.init();'"},
    });
}

TEST_F(ViewTest, ACutScenePlaysWithInputOffAndAShowOnceOneIsThenSkipped)
{
    const ClassRef opening = defineClass<Film>("Test.cutscenes::Opening", {}, hall, true);
    Film& film = enter<Film>(opening);
    // This has to run before the first funcOnFrame, as the error depends on there being no
    // functions at all.
    EXPECT_EQ(errorOf([&] { film.funcOnFrameRemove(4, 1); }), "No frame functions");
    film.funcOnFrame(4, noting("four"));
    // funcOnFrame returns the handle that removal needs, so "five" is missing from the log while
    // "four" is there.
    film.funcOnFrameRemove(5, film.funcOnFrame(5, noting("five")));
    film.removeInnerGraphics("prop");
    advanceFrames(8);
    EXPECT_FALSE(film.getAnimInner("prop"));
    EXPECT_FALSE(inputIsOn());
    advanceFrames(1);
    EXPECT_EQ(takeLog(), "four");
    EXPECT_EQ(roomName(), "Hall");
    EXPECT_TRUE(inputIsOn());

    enter(yard);
    // The film was made to play once, so entering it again leads straight on to Hall.
    enter(opening);
    EXPECT_EQ(roomName(), "Hall");
}

TEST_F(ViewTest, ARestoreLoadsEachScreenAsAnInvocationAndStartsACutSceneAgain)
{
    enter(yard).changeState(2);
    enter<Screen>(art::Spark);
    enter<Film>(defineClass<Film>("Test.cutscenes::Opening", {}, yard, false));
    advanceFrames(5);
    const Value state = save();
    EXPECT_EQ(state["_view"]["_currentScreen"].asText(), "Test.cutscenes::Opening");
    EXPECT_EQ(fieldsOf(state["_view"]["_screens"]), "Spark_GD Test.cutscenes::Opening Test.screens::Yard");

    // Empties the log so that the next check sees the events of the restore alone.
    takeLog();
    restore(state);
    EXPECT_EQ(takeLog(), "yard screen_create Yard; yard screen_loaded Screen invoking; yard screen_unloaded Screen");
    // The save was made 5 frames into the film. Going on from there would end it after 4 more, but
    // it still runs after 8 and ends on the ninth, so it starts again from the beginning.
    advanceFrames(8);
    EXPECT_EQ(roomName(), "Opening");
    advanceFrames(1);
    EXPECT_EQ(room().currentState(), 2);
}

} // namespace
} // namespace vel
