/*
 * Tests the engine as a whole: how the scene is fitted to a device, what a save holds and how a
 * damaged one is met, what is left after a game ends, and how the game shell goes from splash to
 * menu to play. playABit() is the shared starting point for the save and restart tests, since it
 * fills a game with rooms, items, a dialogue and running animations. forEachDamage() then turns
 * one saved state into many, each wrong in a single place. The shell is tested apart from this, on
 * the plainer fixture, because it starts the engine itself.
 */
#include "framework/QuestTest.h"
#include "framework/QuestV2/GameBase.h"
#include "framework/QuestV2/MobileQuestEngine.h"
#include "framework/display/CutScene.h"

namespace vel {
namespace {

class QuestEngineTest : public QuestTest {
protected:
    /// A game with something of every kind in it, much of it in motion.
    void playABit()
    {
        Inventory::setAnimated(true);
        engine->createInvActions(art::Rope, art::Stick, InventoryItem::useItem(art::Rod), [] {});
        give(art::Coins);
        strip().insert(InventoryItem::lookItem(art::Rope, art::Note));
        strip().insert(InventoryItem::clickItem(art::Key, [] {}));
        // The yard is visited and left, and the desk below opened and closed, so that a save also
        // has to carry screens that are not on display.
        enter(yard);
        enter(hall);
        open(desk);
        closePopup();
        room().getActor(art::Hero)->playAnim(2, Actor::IDLE, Engine::deEngine());
        room().createDialog({.parts = {Dialog::createPart("hello", face),
                                       {.txt = "bye", .buttons = {DialogBtn::create("yes", 1)}, .position = Point{}}},
                             .flow = DialogFlow{}});
    }

    ClassRef desk = definePopup("Desk", [](Room& popup) { popup.createUseItem(art::Chest, 1).addAction("hello"); });
    ClassRef yard = defineRoom("Yard", [](Room& screen) { screen.changeState(2); });
    ClassRef hall = defineRoom("Hall", [this](Room& screen) {
        const AnimObject walk = Actor::createAnimObject(art::Hero, 2, Actor::IDLE);
        screen.createActor(art::Hero);
        screen.createScreenConnectorNew(art::Door, yard, {.preAnim = walk});
        screen.createUseItem(art::Well).addAction("hello", {.screens = {yard}});
        screen.createPickupItem(art::Twig, {InventoryItem::useItem(art::Stick), walk});
        screen.createLookItem(art::Keeper, {desk});
        screen.addEnterAnim(walk, art::Note);
    });
};

TEST_F(QuestEngineTest, TheSceneFillsTheWidthAndIsCentredVertically)
{
    enter(hall);
    const Screen& popup = open(desk);
    // The figures fit a scene of 1280 by 960. At 1920x1080 the scale is 1920 / 1280 = 1.5, the
    // height becomes 1440, and (1440 - 1080) / 2 = 180 is cut off at the top. At 640x640 the
    // height is 480, so the offset is (480 - 640) / 2 = -80 and the scene moves down instead.
    for (const auto& [device, scale, offset] :
         {std::tuple{Point{1920, 1080}, 1.5, 180.0}, {Point{2560, 1080}, 2, 420}, {Point{640, 640}, 0.5, -80}}) {
        setDevice(DeviceProfile::android(device));
        Engine::resize();
        EXPECT_EQ(room().worldMatrix(), (Matrix{.a = scale, .d = scale, .ty = -offset}));
        EXPECT_EQ(popup.worldMatrix(), room().worldMatrix());
        EXPECT_EQ(View::resizeViewOffset, offset);
        EXPECT_DOUBLE_EQ(View::resizeViewRatio.y, 1 / scale);
    }
    const auto mobile = make<MobileQuestEngine>();
    setDevice(DeviceProfile::android({1080, 1920}));
    // The device is given upright, and the mobile engine reports its sides swapped, as a landscape
    // screen.
    EXPECT_EQ(Engine::getScreenSize(), (Point{1920, 1080}));
}

TEST_F(QuestEngineTest, AnOpeningCutSceneHidesTheStripUntilTheNextScreen)
{
    // The current screen is unloaded first so that the film opens the game instead of following a
    // room.
    engine->view().unloadScreen();
    enter<CutScene>(defineClass<CutScene>("Test.cutscenes::Opening", {}, art::Film, hall));
    EXPECT_FALSE(strip().visible());
    advance(1s);
    EXPECT_TRUE(strip().visible());
}

TEST_F(QuestEngineTest, ARestoreDecodesOnlyWhatIsShown)
{
    playABit();
    const Value state = save();
    EXPECT_EQ(fieldsOf(state), "_view _inventory _useItemsActions _popup");
    // The counter is shared by whatever has been decoded so far, so only the difference from this
    // reading counts.
    const int before = Compositor::decodedPictures();
    restore(state);
    advance(1s);
    EXPECT_EQ(Compositor::decodedPictures(), before);
    // Painting the display is what finally needs the pictures, which proves that the counter does
    // move.
    picture();
    EXPECT_GT(Compositor::decodedPictures(), before);
}

TEST_F(QuestEngineTest, AHundredRestartsFreeEverythingAndNoOldTimerActs)
{
    // Weak references do not keep their objects alive, so one that has not expired at the end
    // points to something still held elsewhere.
    std::vector<Weak<Object>> made;
    for (int game = 0; game < 100; ++game) {
        playABit();
        // Every second game is restored before it ends, so both a played and a restored game have
        // to be freed.
        if (game % 2 == 0)
            restore(save());
        // The timer is due at 50 ms but the game ends at once. The 100 ms that pass afterwards
        // would let it write to the log if it had outlived its room.
        after(50ms, room(), noting("a timer of an ended game"));
        // The desk and the yard are not on display, so the walk through the engine's view below
        // would miss them.
        made.emplace_back(&engine->getPopupScreen(desk));
        made.emplace_back(&engine->getScreen(yard));
        for (DisplayObject* object : allIn<DisplayObject>(engine->engineView()))
            made.emplace_back(object);
        turn([&] { engine->endGame(); });
        advance(100ms);
    }
    EXPECT_EQ(std::ranges::count_if(made, [](const auto& object) { return !object.expired(); }), 0);
    EXPECT_EQ(takeLog(), "");
    EXPECT_TRUE(inputIsOn());
}

/// Calls `visit` with the path of each value within `value`, and a copy of the whole that has `wrong` in its place.
void forEachDamage(const Value& value, const Value& wrong, const std::string& path,
                   const std::function<void(const std::string&, const Value&)>& visit)
{
    // The value itself is replaced first, then each part of it in turn. Every level wraps the
    // visitor: it puts the damaged part into a copy of its own list or record and passes that
    // outwards, so the outermost visitor receives a whole state with one place changed. For {a:
    // [1, 2]} and the path "game" the visits are "game", "game.a", "game.a[0]" and "game.a[1]",
    // the last one with {a: [1, wrong]}.
    visit(path, wrong);
    for (std::size_t i = 0; value.isList() && i < value.asList().size(); ++i) {
        forEachDamage(value.at(i), wrong, path + "[" + std::to_string(i) + "]", [&](const auto& at, const Value& part) {
            Value::List list = value.asList();
            list[i] = part;
            visit(at, list);
        });
    }
    // A value that is not a record gets an empty list of fields, so the loop is skipped without
    // asking it for any.
    for (const Value::Field& field : value.isRecord() ? value.fields() : std::vector<Value::Field>()) {
        forEachDamage(field.second, wrong, path + "." + field.first, [&](const auto& at, const Value& part) {
            Value record = value;
            record.set(field.first, part);
            visit(at, record);
        });
    }
}

TEST_F(QuestEngineTest, AValueOfTheWrongShapeAnywhereInASaveIsNamedOrHarmless)
{
    playABit();
    const Value state = save();
    std::set<std::string> refused;
    for (const Value& wrong : {Value(), Value(-1.5), Value(Value::List{})}) {
        forEachDamage(state, wrong, "game", [&](const std::string& path, const Value& damaged) {
            // The damaged state is wrapped in a record and read back out by name, so that the
            // paths in errors begin with "game" like those of forEachDamage().
            const std::string error = errorOf([&] { restore(Value::record({{"game", damaged}})["game"]); });
            if (!error.empty()) {
                EXPECT_THAT(error, HasSubstr("'" + path));
                // Only the part after the last dot is kept. For the bare path "game" rfind() gives
                // npos, and adding 1 wraps to 0, so the whole string stays.
                refused.insert(path.substr(path.rfind('.') + 1));
            }
        });
    }
    // Damage that raises no error is accepted above, so this list makes sure that these values at
    // least are refused.
    EXPECT_THAT(refused, testing::IsSupersetOf({"_currentScreen", "_connecteeScreen", "_func", "itemType", "loc",
                                                "partsData[1][3][0]", "amount", "isOpen"}));
}

TEST_F(QuestEngineTest, AClassOfTheWrongKindIsNeverMade)
{
    playABit();
    // The name belongs to a real class, so looking it up can succeed. Its constructor writes to
    // the log, which reveals an instance even if the restore fails afterwards.
    const ClassRef intruder = defineClass<Container>("Test::Intruder", [this](Container&) { note("made"); });
    forEachDamage(save(), intruder.qualifiedName(), "game", [&](const std::string& path, const Value& damaged) {
        errorOf([&] { restore(damaged); });
        EXPECT_EQ(takeLog(), "") << path;
    });
}

using GameBaseTest = FrameworkTest;

TEST_F(GameBaseTest, ItBootsOnceAndStartsAgainAfterEveryEnd)
{
    const ClassRef panel = defineClass<GraphicsDesignExtension>("Test::Panel", {}, art::Panel);
    auto& game =
        show<GameBase>(GameBase::Parts{.menuClass = defineClass<GraphicsDesignExtension>("Test::Menu", {}, art::Menu),
                                       .settingsClass = panel,
                                       .hudClass = defineClass<Hud>("Test::Hud", {}, art::Hud, panel),
                                       .splash = make<Splash>(art::Spark),
                                       .introClass = defineClass<Intro>(
                                           "Test::Intro", [this](Intro&) { note("intro"); }, art::Spark, ClassRef())});
    watch(game, "", EngineEvent::INIT, EngineEvent::END_GAME, EngineEvent::START);
    // Looked up afresh on each call, because panels and menu take turns at the top.
    const auto topmost = [&] { return game.children().back(); };
    advanceFrames(2);
    EXPECT_EQ(takeLog(), "");
    advance(1s);
    EXPECT_EQ(takeLog(), "intro; engine_init; end_engine");

    topmost()->dispatchEvent(EngineEvent::OPEN_SETTINGS);
    EXPECT_EQ(topmost()->type(), panel);
    // The first event closes the settings panel, the second reaches the menu beneath it, and
    // leaving the menu starts the game.
    topmost()->dispatchEvent(EngineEvent::DESTROY);
    topmost()->dispatchEvent(EngineEvent::DESTROY);
    EXPECT_EQ(takeLog(), "start_engine");

    Hud::createSettings();
    // Closing the panel with EXIT as the initiating object ends the running game; the event after
    // it leaves the menu again and starts the next.
    Hud::reference()->children().back()->dispatchEvent(EngineEvent::DESTROY, {.initiatingObject = EngineEvent::EXIT});
    topmost()->dispatchEvent(EngineEvent::DESTROY);
    EXPECT_EQ(takeLog(), "end_engine; start_engine");
    // A second game has started by now, so a single Hud shows that the first one's was removed.
    EXPECT_EQ(allIn<Hud>(game).size(), 1);
}

} // namespace
} // namespace vel
