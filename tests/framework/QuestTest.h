#pragma once

#include "framework/FrameworkTest.h"
#include "framework/QuestV2/Dialog.h"
#include "framework/QuestV2/InteractiveScreen.h"
#include "framework/QuestV2/PopupExtension.h"
#include "framework/QuestV2/QuestEngine.h"

namespace vel {

/// A running quest engine, which starts every game with an empty strip of nine slots and a bare picture as its menu.
class QuestTest : public FrameworkTest {
protected:
    using Room = InteractiveScreen;
    using Script = std::function<void(Room&)>;

    explicit QuestTest(const HeadlessOptions& options = {});

    /// A room of the package Test.screens. `build` is its handler of CREATE, `construct` its constructor.
    static ClassRef defineRoom(const std::string& name, const Script& build = {}, const Script& construct = {});
    static ClassRef definePopup(const std::string& name, const Script& build = {});

    template <class T = Room>
    T& enter(ClassRef screen)
    {
        turn([&] { engine->loadScreen(screen); });
        return dynamic_cast<T&>(*View::currentScreen());
    }
    /// Opens a pop-up from the current room.
    template <class T = Screen>
    T& open(ClassRef popup)
    {
        turn([&] { room().createPopup(popup); });
        return dynamic_cast<T&>(*PopupScreen::popup());
    }
    void closePopup() { tap(closeButton()); }
    static DisplayObject& closeButton();
    static Room& room() { return dynamic_cast<Room&>(*View::currentScreen()); }
    static std::string roomName() { return View::currentScreenClass().shortName(); }
    bool inputIsOn() const { return engine->engineView().mouseChildren(); }

    static Inventory& strip() { return *Inventory::instance(); }
    static InventoryItem& give(ClassRef itemClass);
    /// The classes of the held items, newest first, with spaces between them.
    static std::string held();
    /// At its middle: on a touch screen it is the strip that takes the tap.
    void tapHeld(ClassRef itemClass);
    void tapThing(ClassRef itemClass);
    /// The text of the dialogue box on display; empty when there is none.
    std::string line();
    void tapOn() { tap(Point{640, 900}); }

    /// The engine's state, after a trip through the serialiser.
    Value save() const;
    /// Ends the game, and gives that state to the next one.
    void restore(const Value& state);

    Ref<QuestEngine> engine = make<QuestEngine>();
    Ref<Bitmap> face = Dialog::createDialogPic(art::Face);

private:
    void startGame();
};

} // namespace vel
