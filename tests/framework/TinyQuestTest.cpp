// A whole quest in one file, as an example of using the engine.
//
// The keeper of the hall wants his key back. He lends a rope; tied to a stick from the yard it makes a rod, which
// fishes the key out of the well. For the key he tells the code of the chest, and opening that ends the story.

#include "framework/FrameworkTest.h"
#include "framework/QuestV2/GameBase.h"
#include "framework/QuestV2/InteractiveCutScene.h"
#include "framework/QuestV2/PopupScreen.h"
#include "framework/QuestV2/events/HelperEvent.h"
#include "framework/QuestV2/helpers/Padlock.h"
#include "framework/utils/SaveSystem.h"

namespace vel {
namespace {

enum HeroFrame { Standing = 1, Walking };
/// Both rooms are drawn on one sheet.
enum RoomFrame { HallArt = 1, YardArt };
/// Where the film stops for its line.
constexpr int kLastWords = 5;

constexpr std::array kTexts{
    LangBase::Entry{"lost", "My key fell down the well."},
    LangBase::Entry{"lend", "Take this rope."},
    LangBase::Entry{"waiting", "Any luck?"},
    LangBase::Entry{"deep", "Too deep to reach."},
    LangBase::Entry{"code", "The code is 21."},
    LangBase::Entry{"nope", "That won't work."},
    LangBase::Entry{"end", "Biscuits!"},
};

struct Texts : LangBase {
    Texts() : LangBase(kTexts) {}
};

Ref<Bitmap> keeperFace()
{
    static const Ref<Bitmap> portrait = Dialog::createDialogPic(art::OtherFace);
    return portrait;
}

AnimObject walk() { return Actor::createAnimObject(art::Hero, Walking, Actor::IDLE); }

void saveGame() { SaveSystem::save(); }

class Yard;

/// With no screen to follow it, the game ends and starts again.
struct Ending : InteractiveCutScene {
    Ending() : InteractiveCutScene(art::Film, {}, {{.frame = kLastWords, .parts = {{"end"}}}}) {}
};

class ChestLock : public Padlock {
public:
    ChestLock() : Padlock(art::Lock, {.settings = CodeSettings{{"21"}, Code::DEFAULT_MAPPING}})
    {
        listen(HelperEvent::DONE, &ChestLock::opened);
    }

private:
    void opened()
    {
        closePopup();
        invokeCurrentScreen("solved");
    }
};

class Hall : public InteractiveScreen {
public:
    // What is attached only later in play is registered here, for a restored game to find.
    Hall() : InteractiveScreen(art::Room, HallArt)
    {
        plea_ = registerDialogReference(
            {.parts = {{"lost", keeperFace()}, {"lend", keeperFace()}}, .finish = &Hall::lendRope});
        remind_ = registerActionReference(art::Keeper, UseItem::dialogAction("waiting", keeperFace()));
        addEnterAnim(walk(), classOf<Yard>());
        listen(ScreenEvent::CREATE, &Hall::build);
    }

    void solved() { switchToOther(classOf<Ending>()); }

private:
    void build()
    {
        createUseItem(art::Keeper)
            .addAction([this] { createDialog(plea_); })
            .addAction(UseItem::invAction(art::Key, &Hall::returnKey));
        createLookItem(art::Chest, {classOf<ChestLock>()});
        createActor(art::Hero, Standing);
        createScreenConnectorNew(art::Door, classOf<Yard>(), {.preAnim = walk()});
    }

    void lendRope()
    {
        injectItem(InventoryItem::useItem(art::Rope));
        getUseItem(art::Keeper).addAction(*remind_);
    }

    void returnKey(InventoryItem& key)
    {
        key.removeSelf();
        createSingleDialog("code", keeperFace());
    }

    Dialogue plea_;
    std::optional<Action> remind_;
};

class Yard : public InteractiveScreen {
public:
    Yard() : InteractiveScreen(art::Room, YardArt)
    {
        addEnterAnim(walk());
        listen(ScreenEvent::CREATE, &Yard::build);
    }

private:
    void build()
    {
        createPickupItem(art::Twig, {InventoryItem::useItem(art::Stick)});
        createUseItem(art::Well).addAction("deep").addAction(UseItem::invAction(art::Rod, &Yard::fish));
        createActor(art::Hero, Standing);
        createScreenConnectorNew(art::Door, classOf<Hall>(), {.preAnim = walk()});
    }

    void fish(InventoryItem& rod)
    {
        rod.removeSelf();
        injectItem(InventoryItem::useItem(art::Key));
    }
};

class TinyQuest : public GameBase {
public:
    TinyQuest() : GameBase({})
    {
        listen(EngineEvent::INIT, &TinyQuest::configure);
        listen(EngineEvent::START, &TinyQuest::start);
    }

private:
    void configure(const EngineEvent& event)
    {
        LangController::setLang({classOf<Texts>()});
        Dialog::init({.graphicsClass = art::Box, .position = Dialog::TOP});
        QuestEngine::setNotWork({{"nope"}});
        event.carried<QuestEngine>()->setPopupGraphics(art::Frame);
    }

    void start(const EngineEvent& event)
    {
        QuestEngine& engine = *event.carried<QuestEngine>();
        SaveSystem::init("tiny.dat", {SubSave::of(engine)});
        // A phone may close an application that is in the background, so the game is saved when it goes there.
        displayRoot().addEventListener(Event::DEACTIVATE, &saveGame);
        engine.addInventory({.graphicsClass = art::Strip, .blockSize = {0, 100}, .docking = Inventory::RIGHT});
        Inventory::setAnimated(true);
        engine.createInvActions(art::Rope, art::Stick, InventoryItem::useItem(art::Rod));
        engine.loadScreen(classOf<Hall>());
        Engine::resize();
    }
};

// These names are stored in saves. A method that is called by name is published here.
const ClassRegistration<Texts, LangBase> texts("Tiny.langs::Texts");
const ClassRegistration<Hall, InteractiveScreen> hall("Tiny.screens::Hall", VEL_METHODS(Hall, solved));
const ClassRegistration<Yard, InteractiveScreen> yard("Tiny.screens::Yard");
const ClassRegistration<ChestLock, Padlock> chestLock("Tiny.popups::ChestLock");
const ClassRegistration<Ending, InteractiveCutScene> ending("Tiny.cutscenes::Ending");

/// A player, who can only look at the display and tap it.
class TinyQuestTest : public FrameworkTest {
protected:
    void launch()
    {
        turn([this] {
            while (stage().numChildren() > 0)
                stage().removeChild(*stage().children().back());
            show<TinyQuest>();
        });
        advance(0ms);
    }

    GraphicsDesignExtension* find(ClassRef graphics)
    {
        const auto shown = allIn<GraphicsDesignExtension>(stage());
        const auto found = std::ranges::find(shown, graphics, &GraphicsDesignExtension::graphicsDesignClass);
        return found == shown.end() ? nullptr : *found;
    }

    void tapOn(std::initializer_list<Asset> things)
    {
        for (const Asset name : things) {
            const DisplayObject* thing = find(name);
            ASSERT_TRUE(thing) << name.name << " is not to be seen";
            tap(thing->localToGlobal(thing->localBounds().centre()));
            advance(1s);
        }
    }

    /// Reads the line on display, and taps it away.
    std::string read()
    {
        const std::string line = find(art::Box) ? find(art::Box)->inner<TextField>("txt").getText() : "";
        tap(Point{640, 900});
        advance(1s);
        return line;
    }
};

TEST_F(TinyQuestTest, ItIsPlayedByPointerSavedAndFinishedInAFreshEngine)
{
    launch();
    tapOn({art::Door, art::Well});
    EXPECT_EQ(read(), "Too deep to reach.");
    tapOn({art::Twig, art::Stick, art::Well});
    EXPECT_EQ(read(), "That won't work.");
    tapOn({art::Door, art::Keeper});
    EXPECT_EQ(read(), "My key fell down the well.");
    runtime().deactivate();

    const Weak<Engine> first = &Engine::instance();
    launch();
    turn([] { EXPECT_TRUE(SaveSystem::load()); });
    EXPECT_TRUE(first.expired());

    EXPECT_EQ(read(), "Take this rope.");
    tapOn({art::Keeper});
    EXPECT_EQ(read(), "Any luck?");
    tapOn({art::Stick, art::Rope, art::Door});
    EXPECT_FALSE(find(art::Twig));
    tapOn({art::Rod, art::Well, art::Door, art::Key, art::Keeper});
    EXPECT_EQ(read(), "The code is 21.");

    tapOn({art::Chest});
    for (const char* wheel : {"txt0", "txt0", "txt1"})
        tap(*PopupScreen::popup()->getChildByName(wheel));
    advance(1s);
    EXPECT_EQ(read(), "Biscuits!");
    EXPECT_EQ(View::currentScreenClass(), classOf<Hall>());
    EXPECT_FALSE(Inventory::tookItem(art::Key));
}

} // namespace
} // namespace vel
