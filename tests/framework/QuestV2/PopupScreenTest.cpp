/*
 * Drives the pop-up layer over a small room and checks what each step leaves behind. The fixture
 * enters the hall before each test body, so a test begins with a room and opens pop-ups over it.
 * Actions and events write to one log, which takeLog() hands over and empties, so an expected
 * string covers just the steps since the last call. Several tests pass the game through
 * restore(save()) and look rooms and pop-ups up again afterwards, because a restore builds the
 * state anew.
 */
#include "framework/QuestTest.h"
#include "framework/QuestV2/helpers/Padlock.h"
#include "framework/display/CutScene.h"

namespace vel {
namespace {

struct Drawer : PopupExtension {
    Drawer() : PopupExtension(art::Note) {}
    using PopupExtension::disableCloseButton;
    using PopupExtension::enableCloseButton;
};

// The constructor takes whichever screen is current when the lock is made as the one to mirror on,
// so a room has to be entered first.
struct Lock : Padlock {
    Lock() : Padlock(art::Lock, {.settings = CodeSettings{{"CC"}, Code::LETTERS}})
    {
        mirrorOn(View::currentScreenClass());
    }
    using Padlock::mirrorOff;
};

const ClassRegistration<Drawer, PopupExtension> drawerRegistration("Test.popups::Drawer");
const ClassRegistration<Lock, Padlock> lockRegistration("Test.popups::Lock");

class PopupScreenTest : public QuestTest {
protected:
    // Members are initialised before this body runs, so hall is already defined here although it
    // is declared below.
    PopupScreenTest() { enter(hall); }

    ClassRef chatty = definePopup("Chatty", [](Room& popup) { popup.createSingleDialog("hello"); });
    ClassRef hall = defineRoom("Hall", [this](Room& screen) {
        screen.createUseItem(art::Well).addAction(noting("well"));
        screen.createActor(art::Hero);
        screen.addEnterFunc(noting("after the drawer"), classOf<Drawer>());
    });
};

TEST_F(PopupScreenTest, OnePopUpReplacesAnotherAndTheRoomTakesNoTapsMeanwhile)
{
    room().createPopup({.popupClass = art::Card, .usePopupClass = false});
    Screen& card = *PopupScreen::popup();
    open(classOf<Drawer>());
    EXPECT_TRUE(card.innerExist("closebtn"));
    EXPECT_FALSE(card.stage() || strip().visible());
    // This tap must leave no trace: the same point reaches the well once the drawer is closed, and
    // the log then holds "well" just once.
    tap(Point{540, 640});
    closePopup();
    tap(Point{540, 640});
    EXPECT_EQ(takeLog(), "after the drawer; well");
    EXPECT_TRUE(strip().visible());

    engine->setPopupGraphics({});
    EXPECT_THAT(errorOf([] { room().createPopup(art::Note); }), HasSubstr("A popup graphics class was not set"));
}

TEST_F(PopupScreenTest, OpeningThePictureThatIsShownLeavesItLoaded)
{
    Screen& note = open(art::Note);
    watch(note, "note", ScreenEvent::SCREEN_LOAD, ScreenEvent::SCREEN_UNLOAD);
    // The same address and an empty log together show that the picture was neither rebuilt nor
    // reloaded.
    EXPECT_EQ(&open(art::Note), &note);
    EXPECT_EQ(takeLog(), "");
    closePopup();
    EXPECT_EQ(takeLog(), "note screen_unloaded");
    EXPECT_FALSE(PopupScreen::popup());
}

TEST_F(PopupScreenTest, TheCloseButtonCanBeDisabledAndHidesDuringADialogue)
{
    auto& drawer = open<Drawer>(classOf<Drawer>());
    drawer.disableCloseButton();
    advance(0ms);
    // With the button disabled this close has to do nothing, since the drawer is still used below.
    closePopup();
    drawer.enableCloseButton();
    advance(0ms);
    drawer.createSingleDialog("hello");
    EXPECT_FALSE(closeButton().visible());
    tapOn();
    closePopup();
    EXPECT_FALSE(PopupScreen::popup());

    open(chatty);
    restore(save());
    // The line starts while the pop-up is being built, so a restored pop-up must hide its button
    // and hold input again until the line is tapped away.
    EXPECT_FALSE(closeButton().visible() || inputIsOn());
    tapOn();
    EXPECT_TRUE(reach(closeButton()));
}

TEST_F(PopupScreenTest, ARootSwitchLoadsTheTargetAndThenCloses)
{
    const ClassRef film = defineClass<CutScene>("Test.cutscenes::Fall", {}, art::Film, hall);
    auto& drawer = open<Drawer>(classOf<Drawer>());
    // The room's name is noted at the moment the drawer unloads. "Fall" therefore proves that the
    // film was already current by then; closing first would give "Hall".
    drawer.addEventListener(ScreenEvent::SCREEN_UNLOAD, [&] { note(roomName()); });
    drawer.switchToOther(film, {.root = true});
    EXPECT_EQ(takeLog(), "Fall");
    EXPECT_FALSE(PopupScreen::popup() || inputIsOn());
}

TEST_F(PopupScreenTest, RestoringABarePictureLeavesTheRoomCurrent)
{
    open<Drawer>(classOf<Drawer>()).createActor(art::Hero);
    open(art::Note);
    const Value whileOpen = save();
    EXPECT_EQ(fieldsOf(whileOpen["_popup"]), "_currentScreen _screens isOpen usePopupClass");
    closePopup();
    // Both states exist before the first restore: save() runs here with the pop-up closed,
    // whileOpen was taken with the picture open. Each pass leaves the drawer open, which the next
    // restore has to replace.
    for (const auto& [state, isOpen] : {std::pair{save(), false}, {whileOpen, true}}) {
        restore(state);
        EXPECT_EQ(roomName(), "Hall");
        EXPECT_EQ(PopupScreen::popup() != nullptr, isOpen);
        // The hero was added by hand after the drawer was built, so it can only come back out of
        // the saved state.
        EXPECT_TRUE(open<Drawer>(classOf<Drawer>()).actorExists(art::Hero));
    }
}

TEST_F(PopupScreenTest, AfterARestoreInputIsOffExactlyWhileSomethingShownHoldsIt)
{
    const ClassRef film = defineClass<CutScene>("Test.cutscenes::Fall", {}, art::Film, hall);
    const auto finishLine = [&] {
        EXPECT_EQ(allIn<Bitmap>(*room().dialog()).size(), 1) << "its portrait";
        tapOn();
    };
    const auto wait = [&] { advance(1s); };
    struct Case {
        const char* name;
        std::function<void()> begin;
        std::function<void()> end;
    };
    open(chatty);
    tapOn();
    closePopup();
    restore(save());
    EXPECT_TRUE(inputIsOn());
    // The cases share one game. The film is followed by the hall, so the last case finds itself in
    // a room again.
    for (const Case& lock : std::vector<Case>{
             {"line", [] { room().createSingleDialog("bye"); }, finishLine},
             {"animation", [] { room().getActor(art::Hero)->playAnim(2, Actor::IDLE); }, wait},
             {"cut-scene", [&] { room().switchToOther(film); }, wait},
             {"pop-up's animation", [&] { open<Room>(chatty).createUseItem(art::Chest, 1).playAnim(2, Actor::IDLE); },
              wait},
         }) {
        lock.begin();
        restore(save());
        advanceFrames(2);
        EXPECT_FALSE(inputIsOn()) << lock.name;
        lock.end();
        EXPECT_TRUE(inputIsOn()) << lock.name;
    }
}

TEST_F(PopupScreenTest, AGameEndsCleanlyWithTheLayerOpenOrClosed)
{
    for (const bool closed : {true, false}) {
        enter(hall);
        watch(open(classOf<Drawer>()), "", ScreenEvent::SCREEN_UNLOAD, EngineEvent::DESTROY);
        if (closed)
            engine->removePopup();
        turn([&] { engine->endGame(); });
        // One unload and one destroy are expected on both passes, so ending the game must not
        // unload a pop-up that removePopup() has already taken away.
        EXPECT_EQ(takeLog(), "screen_unloaded; destroy");
        EXPECT_FALSE(PopupScreen::popup() || save().has("_popup"));
    }
}

TEST_F(PopupScreenTest, AMirrorShowsTheLockFromAfarOnceItCloses)
{
    // No lock has been made yet, so there is nothing to mirror and the error names the class.
    EXPECT_THAT(errorOf([] { room().updateMirror(classOf<Lock>(), {}); }), HasSubstr("[class Lock]"));
    PopupMirror::setPlayerClasses({art::Hero});
    room().mirrorOverItem(*room().getItem(art::Well), classOf<Lock>());
    restore(save());
    PopupMirror& mirror = *allIn<PopupMirror>(room()).at(0);
    EXPECT_FALSE(mirror.visible());

    open(classOf<Lock>());
    tap(Point{430, 430});
    closePopup();
    EXPECT_TRUE(mirror.visible());
    EXPECT_EQ(allIn<TextField>(mirror).at(0)->getText(), "B");
    // The last child is drawn on top, so the player's figure stays in front of the mirror.
    EXPECT_EQ(room().children().back(), room().getActor(art::Hero));

    open<Lock>(classOf<Lock>()).mirrorOff();
    closePopup();
    EXPECT_THAT(allIn<PopupMirror>(room()), IsEmpty());
}

} // namespace
} // namespace vel
