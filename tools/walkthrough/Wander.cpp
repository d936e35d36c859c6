#include "walkthrough/Wander.h"

#include "framework/QuestV2/Inventory.h"
#include "framework/display/Hud.h"
#include "game/QB/LangSwitchButton.h"
#include "game/QB/SaveFiles.h"
#include "walkthrough/Puzzles.h"

#include <algorithm>

namespace walkthrough {
namespace {

constexpr auto kNewGameQuestion = "Start a new game?";

bool isWithin(const DisplayObject& node, const DisplayObject* ancestor)
{
    for (const DisplayObject* at = &node; at; at = at->parent()) {
        if (at == ancestor)
            return true;
    }
    return false;
}

bool confirmsReset(const DisplayObject& target)
{
    for (const DisplayObject* at = &target; at; at = at->parent()) {
        if (at->name() != "confirmbtn")
            continue;
        for (const DisplayObject* window = at->parent(); window; window = window->parent()) {
            if (window->type().shortName() == "ResetWindow")
                return true;
        }
    }
    return false;
}

/// Whether a tap there would give up the progress: the reset's confirmation, an ending's way to the menu (which
/// deletes the save) or, on the menu with nothing saved, either part (which starts a new game). He keeps his finger
/// off these, as a player does who wants to go on; all else is his to touch.
bool givesUp(Visitor& visitor, Point position)
{
    const DisplayObject& target = visitor.host().stage().targetAt(position);
    if (confirmsReset(target))
        return true;
    const std::string screen = sight::screen();
    if (screen == "Finalscreen" || screen == "FinalscreenE")
        return isWithin(target, View::currentScreen()->getInner("closebtn", {.optional = true}));
    if (screen != "Menu" || visitor.host().storage().exists(qb::SaveFiles::kGame))
        return false;
    return std::ranges::any_of(std::to_array({"Playpart1", "Playpart2"}), [&target](const char* part) {
        return isWithin(target, sight::room()->getItem(sight::art(part)));
    });
}

/// Over a save of the other part, a part button asks before it starts afresh; he keeps his game.
void keepTheGame(Visitor& visitor)
{
    if (visitor.isAsked() && visitor.host().alerts().back().title == kNewGameQuestion)
        visitor.answer("Cancel");
}

// His finger, wherever he likes but on what gives up the progress. Each is false, and does nothing, where it would.

bool touch(Visitor& visitor, Point position)
{
    if (givesUp(visitor, position))
        return false;
    visitor.press(position);
    visitor.release(position);
    keepTheGame(visitor);
    return true;
}

bool tap(Visitor& visitor, Point position)
{
    if (!touch(visitor, position))
        return false;
    visitor.wait(20ms);
    return true;
}

/// A press that lifts off elsewhere takes nothing but where it ends.
bool drag(Visitor& visitor, Point from, Point to)
{
    if (givesUp(visitor, to))
        return false;
    visitor.drag(from, to);
    keepTheGame(visitor);
    return true;
}

Point anywhere(Visitor& visitor)
{
    const Point size = visitor.host().stage().size();
    return {static_cast<double>(visitor.pick(static_cast<std::size_t>(size.x))),
            static_cast<double>(visitor.pick(static_cast<std::size_t>(size.y)))};
}

bool isOnDisplay(Visitor& visitor, Point position)
{
    const Point size = visitor.host().stage().size();
    return position.x >= 0 && position.y >= 0 && position.x < size.x && position.y < size.y;
}

/// Where one of those takes a tap, or where it would if nothing covered it, or anywhere when it is off display.
template <class T>
Point onOneOf(Visitor& visitor, const std::vector<T*>& shown)
{
    if (shown.empty())
        return anywhere(visitor);
    T& chosen = *shown[visitor.pick(shown.size())];
    if (const std::optional<Point> reached = visitor.host().reach(chosen))
        return *reached;
    const Point middle = chosen.localToGlobal(chosen.localBounds().centre());
    return isOnDisplay(visitor, middle) ? middle : anywhere(visitor);
}

/// Of the Ts that are shown.
template <class T>
Point onAny(Visitor& visitor, Container& within = displayRoot())
{
    return onOneOf(visitor, sight::all<T>(within));
}

bool tapAnywhere(Visitor& visitor) { return tap(visitor, anywhere(visitor)); }

template <class T>
bool tapAny(Visitor& visitor)
{
    return tap(visitor, onAny<T>(visitor));
}

/// Whatever is shown as a button, on the scene, the strip, a pop-up, a panel, the menu or an ending.
bool tapAnyControl(Visitor& visitor)
{
    std::vector<Container*> controls = sight::all<Container>();
    std::erase_if(controls, [](const Container* control) { return !control->buttonMode(); });
    return tap(visitor, onOneOf(visitor, controls));
}

bool doubleTap(Visitor& visitor)
{
    const Point position = visitor.pick(2) == 0 ? onAny<Item>(visitor) : onAny<ScreenConnector>(visitor);
    // Not even a timer runs between the two, and the first may have changed what the second meets.
    return touch(visitor, position) && tap(visitor, position);
}

bool useAnyItem(Visitor& visitor) { return tapAny<InventoryItem>(visitor) && tapAny<Item>(visitor); }

bool dragElsewhere(Visitor& visitor)
{
    const Point from = visitor.pick(2) == 0 ? anywhere(visitor) : onAny<GraphicsDesignExtension>(visitor);
    return drag(visitor, from, anywhere(visitor));
}

bool pause(Visitor& visitor)
{
    visitor.wait(Milliseconds(visitor.pick(1500)));
    return true;
}

bool solveEarly(Visitor& visitor)
{
    visitor.settle();
    solveOpenPuzzle(visitor);
    return true;
}

bool openPanelIfShown(Visitor& visitor)
{
    DisplayObject* button = Hud::reference()->visible() ? sight::named("openbtn", *Hud::reference()) : nullptr;
    if (sight::panel() || !button)
        return false;
    visitor.tap(*button);
    return sight::panel() != nullptr;
}

bool askForHint(Visitor& visitor)
{
    if (openPanelIfShown(visitor))
        visitor.tapNamed("watchbtn", *sight::panel());
    return true;
}

/// Whichever control of the open panel, or of the first one: sound switches, the other panels, the reset and the
/// buttons of its question, the flags, the links, the way on from part one.
bool pressInPanel(Visitor& visitor)
{
    if (!sight::panel() && !openPanelIfShown(visitor))
        return true;
    const std::vector<GraphicsDesignExtension*> controls = sight::all<GraphicsDesignExtension>(*sight::panel());
    return controls.empty() || tap(visitor, onAny<GraphicsDesignExtension>(visitor, *sight::panel()));
}

/// He stays on the menu, and it is up to the acts after this one to go on with the game.
bool leaveForTheMenu(Visitor& visitor)
{
    if (!openPanelIfShown(visitor))
        return true;
    visitor.tapNamed("mainmenubtn", *sight::panel());
    visitor.reachMenu();
    return true;
}

bool changeLanguage(Visitor& visitor)
{
    if (!openPanelIfShown(visitor))
        return true;
    visitor.tapNamed("settingsbtn", *sight::panel());
    visitor.tap(*sight::all<qb::LangSwitchButton>(*sight::panel()).at(0));
    visitor.chooseLanguage(qb::languages()[visitor.pick(qb::languages().size())].settings.lang.shortName());
    return true;
}

bool changeSize(Visitor& visitor)
{
    constexpr auto kSizes = std::to_array<Point>({{1024, 768}, {1280, 720}, {1680, 720}, {1280, 800}, {2340, 1080}});
    visitor.host().setDevice(DeviceProfile::desktop(kSizes.at(visitor.pick(kSizes.size()))));
    visitor.wait(20ms);
    return true;
}

/// To another application, for a moment or for a while.
bool lookAway(Visitor& visitor)
{
    visitor.host().runtime().deactivate();
    if (visitor.pick(2) == 0)
        visitor.wait(Milliseconds(visitor.pick(3000)));
    visitor.host().runtime().activate();
    return true;
}

bool settle(Visitor& visitor)
{
    visitor.settle();
    return true;
}

struct Act {
    std::string_view name;
    std::size_t weight;
    bool (*perform)(Visitor&);
};

constexpr auto kActs = std::to_array<Act>({
    {"a tap anywhere", 20, tapAnywhere},
    {"a tap on a thing", 16, tapAny<UseItem>},
    {"a tap on a way", 8, tapAny<ScreenConnector>},
    {"a tap on a control", 8, tapAnyControl},
    {"a double tap", 8, doubleTap},
    {"any item on anything", 10, useAnyItem},
    {"a drag", 6, dragElsewhere},
    {"a pause", 10, pause},
    {"playing on", 10, settle},
    {"solving early", 2, solveEarly},
    {"a hint", 2, askForHint},
    {"a panel's control", 3, pressInPanel},
    {"the main menu", 2, leaveForTheMenu},
    {"another language", 1, changeLanguage},
    {"another size", 2, changeSize},
    {"looking away", 3, lookAway},
});

} // namespace

bool wander(Visitor& visitor)
{
    std::size_t total = 0;
    for (const Act& act : kActs)
        total += act.weight;
    std::size_t lot = visitor.pick(total);
    const Act* act = kActs.data();
    for (; lot >= act->weight; ++act)
        lot -= act->weight;
    try {
        return act->perform(visitor);
    } catch (const Stuck& stuck) {
        throw Stuck(std::string(stuck.what()) + ", during " + std::string(act->name));
    }
}

} // namespace walkthrough
