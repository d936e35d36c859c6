/*
 * Plays rooms through the taps of a player: actions that depend on the selected item, pick-ups,
 * things that change or vanish, and places revealed on a map. Callbacks write into a log, and the
 * tests compare its order with what is on display. Saves refer to functions by key, so the room
 * constructors register those that a restored game must find again. The reveal tests move frames
 * and time by hand, to check the state in the middle of a fade.
 */
#include "framework/QuestTest.h"
#include "framework/QuestV2/MapScreen.h"
#include "framework/QuestV2/items/SingleClickItem.h"

namespace vel {
namespace {

// Adds nothing to its base but a class of its own, registered by name below, so that a test can
// create it through classOf and get it back from a save.
struct Bubble : SingleClickItem {
    using SingleClickItem::SingleClickItem;
};
const ClassRegistration<Bubble, SingleClickItem> registration("Test.items::Bubble");

class InteractiveScreenTest : public QuestTest {
protected:
    static UseItem& well() { return room().getUseItem(art::Well); }

    ClassRef hall = defineRoom("Hall", [](Room& screen) { screen.createUseItem(art::Well); });
};

TEST_F(InteractiveScreenTest, ATapRunsTheActionForWhatIsSelected)
{
    const ClassRef yard = defineRoom("Yard");
    enter(hall);
    give(art::Key);
    give(art::Rope);
    // Uses one item on the well, or the bare hand when the class is null, and returns the log
    // followed by the line. The line is read before tapOn() closes the box, and the log after it,
    // so that functions run at the closing are included.
    const auto use = [&](ClassRef item) {
        if (item)
            tapHeld(item);
        tapThing(art::Well);
        EXPECT_FALSE(strip().selected());
        const std::string said = line();
        tapOn();
        return takeLog() + said;
    };
    EXPECT_EQ(use({}), "");

    const auto unlock = [&](InventoryItem& item, Screen& other) { note(item.itemClass().text() + other.text()); };
    // The screen listed here is handed to the function, so the log names Yard although the player
    // stands in Hall.
    well().addAction(UseItem::invAction(art::Key, unlock), {.screens = {yard}});
    // Once the well has an action for the key, a tap with anything else gets the general refusal.
    // Before that it said nothing at all.
    EXPECT_EQ(use({}), "That won't work");
    EXPECT_EQ(use(art::Rope), "That won't work");
    EXPECT_EQ(use(art::Key), "[class Key_GD][object Yard]");

    well().addAction("hello").addAction(
        UseItem::invAction(UseItem::ALL_ITEMS, UseItem::dialogAction("bye", face, noting("before"), noting("after "))));
    // With its own action gone, the key falls to the one for ALL_ITEMS.
    well().removeAction(art::Key);
    EXPECT_EQ(use({}), "Hello");
    EXPECT_EQ(use(art::Key), "before; after Goodbye");
}

TEST_F(InteractiveScreenTest, EachFormOfActionHasItsKey)
{
    enter(hall);
    const Selection key = art::Key;
    // A key names the room, the thing and the selection, with null for the bare hand. A plain
    // function adds nothing more. A dialogue action adds its text key and its portrait, or null
    // when there is no portrait.
    for (const auto& [action, tail] : std::vector<std::pair<Action, std::string>>{
             {"removeMirror", "null|removeMirror"},
             {"hello", "null|hello"},
             {[] {}, "null"},
             {UseItem::dialogAction("hello", face), "null|hello|[object Bitmap]"},
             {UseItem::invAction(key, [] {}), "[class Key_GD]"},
             {UseItem::invAction(key, "removeMirror"), "[class Key_GD]|removeMirror"},
             {UseItem::invAction(key, "hello"), "[class Key_GD]|hello|null"},
             {UseItem::invAction(UseItem::ALL_ITEMS, UseItem::dialogAction("bye")), "function Function() {}|bye|null"},
         }) {
        // Saved functions are filed by selection, so rounds that share one read back the latest
        // action added for it.
        const Value saved = well().addAction(action).getSavedState()["_useFunctions"][action.selection.text()];
        EXPECT_EQ(FunctionReference::fromSaved(saved).key(), "[object Hall]|[class Well_GD]|" + tail);
    }
    // Four refusals: a string that is no known code, removing an action for an item that has none,
    // removing from a thing that never had one, and creating a thing in a room that the engine has
    // not loaded.
    expectErrors({
        {[] { well().addAction("blank"); }, "also couldn't find it inside the language string codes."},
        {[] { well().removeAction(art::Rope); }, "item: [class Well_GD] + item: [class Rope_GD] not found"},
        {[] { room().createUseItem(art::Twig).removeAction(); }, "No useActions were created for item: "},
        {[] { make<Room>(art::Room)->createUseItem(art::Twig); }, "All screens' items' commands should be set"},
    });
}

TEST_F(InteractiveScreenTest, APickUpLeavesAtOnceAndArrivesAfterItsAnimationWithOneSound)
{
    QuestEngine::setPickupSound(defineSound("Pickup_MP3"));
    enter(hall).createActor(art::Hero);
    const AnimObject stoop{.actorClass = art::Hero, .anim = 2, .func = Actor::IDLE, .sound = defineSound("Own_MP3")};
    tap(room().createPickupItem(art::Twig, {InventoryItem::useItem(art::Stick), stoop}, {.name = "twig"}));
    // The twig leaves the room at the tap, though the room still remembers having created it. The
    // stick reaches the strip only when the animation is over.
    EXPECT_FALSE(room().itemExists(art::Twig));
    EXPECT_TRUE(room().itemCreated(art::Twig));
    EXPECT_EQ(held(), "");
    advanceFrames(5);
    EXPECT_EQ(Inventory::getItem(art::Stick)->name(), "twig");
    room().injectItem(InventoryItem::useItem(art::Key), "", false);
    // One sound in all: the animation's own was not played beside the general one, and the
    // injected key added none.
    EXPECT_THAT(audio().played(), ElementsAre("Pickup_MP3"));

    // This function runs before the rope arrives, so it logs a strip without it.
    const AnimObject remark = Actor::createFuncObject([&] { note(held()); });
    tap(room().createPickupItem(art::Twig, {InventoryItem::useItem(art::Rope), remark}));
    EXPECT_EQ(takeLog(), "Key_GD Stick_GD");
    EXPECT_EQ(held(), "Rope_GD Key_GD Stick_GD");
    EXPECT_EQ(audio().played().size(), 2);
}

TEST_F(InteractiveScreenTest, AThingCanBecomeAPlainActorOrGoAtItsFirstUse)
{
    auto& chest = enter(hall).createUseItem(art::Chest, 1, {.location = {5, 5}}).addAction(noting("chest"));
    room().createUseItem(classOf<Bubble>(), {}, {.graphicsClass = art::Twig}).addAction(noting("pop"));
    const int depth = room().getChildIndex(chest);
    // The thing becomes an actor of the same class, in the same place and at the same depth, on
    // frame 3. All of this has to survive the save below.
    chest.convertToActor(3);
    EXPECT_EQ(room().getActor(art::Chest)->position(), (Point{5, 5}));
    restore(save());
    advance(0ms);

    Actor& actor = *room().getActor(art::Chest);
    EXPECT_EQ(room().getChildIndex(actor), depth);
    EXPECT_EQ(actor.currentFrame(), 3);
    // The bubble is found under the class of its graphics, not under Bubble.
    tapThing(art::Twig);
    EXPECT_FALSE(room().itemExists(art::Chest) || room().itemExists(art::Twig));
}

TEST_F(InteractiveScreenTest, ThingsComeBackFromASaveWithWhatTheyDo)
{
    const ClassRef shed = defineRoom(
        "Shed",
        [](Room& screen) {
            screen.createUseItem(art::Chest, 3).addAction("hello");
            screen.createPickupItem(art::Twig, {InventoryItem::useItem(art::Stick)});
            screen.createLookItem(art::Well, {.popupClass = art::Card, .usePopupClass = false});
        },
        [](Room& screen) {
            // The CREATE handler never adds this action. The test adds it by hand in the first
            // game, and the restored game can find it by key only because it is registered here.
            screen.registerActionReference(art::Chest, UseItem::invAction(UseItem::ALL_ITEMS, "bye"));
        });
    enter(shed).getUseItem(art::Chest).removeAction().addAction(UseItem::invAction(UseItem::ALL_ITEMS, "bye"));
    const Value state = save();
    const Value saved = state["_view"]["_screens"]["Test.screens::Shed"];
    EXPECT_EQ(fieldsOf(saved["_actors"]), "");
    EXPECT_EQ(fieldsOf(saved["_items"]["[class Twig_GD]"]),
              "zIndex visible _idleAnim loc buttonMode itemType invItem invItemClass preAnim pickupSoundOverride");
    // The saved type tells the loader which kind of thing to create again, here one that opens a
    // pop-up.
    EXPECT_EQ(saved["_items"]["[class Well_GD]"]["itemType"].asText(), "com.velmora.QuestV2::LookItem");

    restore(state);
    // The removal of "hello" was saved as well, so the bare hand is refused and only a held item
    // gets the reply.
    tapThing(art::Chest);
    EXPECT_EQ(line(), "That won't work");
    tapOn();
    tapThing(art::Twig);
    tapHeld(art::Stick);
    tapThing(art::Chest);
    EXPECT_EQ(line(), "Goodbye");
    tapOn();
    tapThing(art::Well);
    EXPECT_EQ(PopupScreen::popup()->graphicsDesignClass(), art::Card);
}

class RevealTest : public QuestTest {
protected:
    void reveal() { room().mapReveal({yard}, finish); }
    // Looked up at each call, because a restore puts new screens in place of the old ones.
    ScreenConnector& place() { return *static_cast<GameScreen&>(engine->getScreen(map)).getConnector(yard); }

    Callback finish = [this] { note("finish in " + roomName()); };
    ClassRef yard = defineRoom("Yard");
    // The function runs when a Hall is constructed, not here, so it may use map, which is
    // initialised after hall. The map's own initialiser needs hall and yard at once, so they must
    // stand before it.
    ClassRef hall = defineRoom("Hall", {}, [this](Room& screen) {
        screen.registerRevealReference(finish);
        screen.addEnterFunc(noting("walks in"), map);
    });
    ClassRef map =
        defineClass<MapScreen>("Test.screens::Map", {}, art::Menu,
                               std::vector{ScreenConnector::create(art::Door, hall),
                                           ScreenConnector::create(art::Well, yard, {.enabled = false, .alpha = 0})});
};

TEST_F(RevealTest, APlaceFadesInAndThePlayerComesBackWithoutWalkingIn)
{
    enter(hall);
    watch(engine->getScreen(map), "", NavEvent::REVEAL_START, NavEvent::REVEAL_END, NavEvent::REVEAL_FINISH);
    reveal();
    advanceFrames(10);
    // Ten frames give 0.3, or 0.03 a frame, so the 24 frames below bring the total to 34 and the
    // place to full alpha.
    EXPECT_NEAR(place().alpha(), 0.3, 1e-9);
    EXPECT_FALSE(strip().visible());
    // This point is on the door to the hall, as the same tap at the end of the test shows. During
    // the reveal it does nothing.
    tap(Point{40, 840});
    advanceFrames(24);
    // The finish comes about 900 ms after the fade: not yet at 899 ms, but there at 901 ms. The
    // return from the map does not log "walks in", as an ordinary arrival does.
    advance(899ms);
    EXPECT_EQ(takeLog(), "nav_start; nav_end");
    advance(2ms);
    EXPECT_EQ(takeLog(), "nav_finish; finish in Hall");
    EXPECT_TRUE(strip().visible());

    enter<MapScreen>(map);
    EXPECT_TRUE(reach(place()));
    tap(Point{40, 840});
    EXPECT_EQ(takeLog(), "walks in");
}

TEST_F(RevealTest, AGameSavedAtAnyMomentHasThePlaceAndTheFinish)
{
    enter(hall);
    reveal();
    std::vector<Value> saves;
    // Takes a save every 150 ms for as long as the reveal stays on the map, so the states cover
    // the fade and the wait after it.
    for (; roomName() == "Map"; advance(150ms))
        saves.push_back(save());
    ASSERT_GT(saves.size(), 10);
    takeLog();
    for (const Value& state : saves) {
        restore(state);
        // However far the fade had got, a restored place is fully visible, and the finish still
        // runs once.
        EXPECT_EQ(place().alpha(), 1);
        advance(3s);
        EXPECT_EQ(takeLog(), "finish in Hall");
        enter<MapScreen>(map);
        tap(place());
        EXPECT_EQ(roomName(), "Yard");
    }
}

TEST_F(RevealTest, ASecondRevealMayStartOnArrival)
{
    enter(hall).addEnterFunc([this] { reveal(); }, yard);
    reveal();
    advance(3s);
    takeLog();
    enter(yard);
    // The hall is asked for, but its enter function starts a reveal at once, so the map is in
    // front when the turn ends.
    enter<MapScreen>(hall);
    advance(3s);
    EXPECT_EQ(takeLog(), "finish in Hall");
}

} // namespace
} // namespace vel
