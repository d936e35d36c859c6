/*
 * Sets up a headless quest game for tests to play. The constructor chooses the language, the
 * dialogue defaults and the engine's callbacks, then starts the first game. startGame is also the
 * engine's end-of-game callback, so restore can end one game and load its state into the next. The
 * remaining functions build screen classes from callbacks, or act on the strip and the room and
 * read back what they show.
 */
#include "framework/QuestTest.h"

#include "framework/QuestV2/QuestView.h"
#include "framework/utils/Utils.h"

namespace vel {
namespace {

template <class T>
ClassRef defineScreen(const std::string& name, ClassRef graphics, const std::function<void(InteractiveScreen&)>& build,
                      const std::function<void(InteractiveScreen&)>& construct)
{
    // Both callbacks are captured by value, because screens are constructed after the reference
    // parameters have gone. construct runs inside the constructor, build only when CREATE arrives.
    const auto constructor = [build, construct](T& screen) {
        if (build)
            screen.addEventListener(ScreenEvent::CREATE, [&screen, build] { build(screen); });
        if (construct)
            construct(screen);
    };
    return defineClass<T>(name, constructor, graphics);
}

} // namespace

QuestTest::QuestTest(const HeadlessOptions& options) : FrameworkTest(options)
{
    LangController::setLang({english()});
    Dialog::init({.graphicsClass = art::Box, .buttonGraphicsClass = art::Option, .position = Dialog::CENTER});
    Dialog::setDefaultDialogActor(face);
    QuestEngine::setNotWork({Dialog::createPart("nope", face)});
    engine->setPopupGraphics(art::Frame);
    engine->setEndGame([this] { startGame(); });
    stage().addChild(&engine->engineView());
    turn([this] { startGame(); });
}

void QuestTest::startGame()
{
    engine->init(make<QuestView>());
    engine->addInventory({.graphicsClass = art::Strip,
                          .blockSize = {0, 100},
                          .blockStartLoc = {10, 10},
                          .docking = Inventory::RIGHT,
                          .selection = ClassRef(art::Mark),
                          .scroll = Inventory::createScrollSettings(9)});
    engine->loadScreen(art::Menu);
    Engine::resize();
}

ClassRef QuestTest::defineRoom(const std::string& name, const Script& build, const Script& construct)
{
    return defineScreen<Room>("Test.screens::" + name, art::Room, build, construct);
}

ClassRef QuestTest::definePopup(const std::string& name, const Script& build)
{
    return defineScreen<PopupExtension>("Test.popups::" + name, art::Card, build, {});
}

DisplayObject& QuestTest::closeButton() { return *PopupScreen::popup()->enclosing<PopupScreen>()->closebtn(); }

InventoryItem& QuestTest::give(ClassRef itemClass)
{
    // The item is looked up again after the insert, since inserting a class that is already held
    // may only raise its amount.
    strip().insert(InventoryItem::useItem(itemClass));
    return *Inventory::getItem(itemClass);
}

std::string QuestTest::held()
{
    std::string names;
    for (const auto& item : strip().items())
        names += (names.empty() ? "" : " ") + item->itemClass().shortName();
    return names;
}

void QuestTest::tapHeld(ClassRef itemClass)
{
    const InventoryItem* item = Inventory::getItem(itemClass);
    ASSERT_TRUE(item) << itemClass.text() << " is not held";
    tap(item->localToGlobal({40, 40}));
}

void QuestTest::tapThing(ClassRef itemClass)
{
    // An open pop-up comes before the room. The cast throws std::bad_cast if the pop-up is not a
    // Room.
    Item* thing = dynamic_cast<Room&>(PopupScreen::popup() ? *PopupScreen::popup() : room()).getItem(itemClass);
    ASSERT_TRUE(thing) << itemClass.text() << " is not here";
    tap(*thing);
}

std::string QuestTest::line()
{
    const auto boxes = allIn<Dialog>(stage());
    return boxes.empty() ? "" : boxes.back()->inner<TextField>("txt").getText();
}

Value QuestTest::save() const { return Utils::clone(engine->getSavedState()); }

void QuestTest::restore(const Value& state)
{
    // Two turns, so that the next game has started before the state is loaded into it.
    turn([&] { engine->endGame(); });
    turn([&] { engine->loadSavedState(state); });
}

} // namespace vel
