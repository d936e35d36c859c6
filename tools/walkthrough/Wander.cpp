#include "walkthrough/Wander.h"

#include "framework/QuestV2/Inventory.h"
#include "framework/display/Hud.h"
#include "game/QB/LangSwitchButton.h"
#include "walkthrough/Puzzles.h"

#include <algorithm>

namespace walkthrough {
namespace {

/// Where a wrong tap would end the game, or start the other part: he gets past these as a careful player does.
bool needsCare()
{
    const std::string screen = sight::screen();
    const std::vector<GraphicsDesignExtension*> windows =
        sight::panel() ? sight::all<GraphicsDesignExtension>(*sight::panel()) : std::vector<GraphicsDesignExtension*>();
    return screen == "Menu" || screen.starts_with("Finalscreen") ||
           std::ranges::any_of(windows, [](auto* window) { return window->type().shortName() == "ResetWindow"; });
}

Point anywhere(Visitor& visitor)
{
    const Point size = visitor.host().stage().size();
    return {static_cast<double>(visitor.pick(static_cast<std::size_t>(size.x))),
            static_cast<double>(visitor.pick(static_cast<std::size_t>(size.y)))};
}

/// The middle of a T that is shown, covered or not.
template <class T>
Point onAny(Visitor& visitor, Container& within = displayRoot())
{
    const std::vector<T*> shown = sight::all<T>(within);
    if (shown.empty())
        return anywhere(visitor);
    T& chosen = *shown[visitor.pick(shown.size())];
    const Point middle = chosen.localToGlobal(chosen.localBounds().centre());
    return sight::isBusy() || sight::panel() ? middle : visitor.host().reach(chosen).value_or(middle);
}

void tapAnywhere(Visitor& visitor) { visitor.tap(anywhere(visitor)); }

template <class T>
void tapAny(Visitor& visitor)
{
    visitor.tap(onAny<T>(visitor));
}

void doubleTap(Visitor& visitor)
{
    const Point position = visitor.pick(2) == 0 ? onAny<Item>(visitor) : onAny<ScreenConnector>(visitor);
    // Not even a timer runs between the two.
    visitor.press(position);
    visitor.release(position);
    if (!needsCare())
        visitor.tap(position);
}

void useAnyItem(Visitor& visitor)
{
    tapAny<InventoryItem>(visitor);
    if (!needsCare())
        tapAny<Item>(visitor);
}

void dragElsewhere(Visitor& visitor)
{
    const Point from = visitor.pick(2) == 0 ? anywhere(visitor) : onAny<GraphicsDesignExtension>(visitor);
    visitor.drag(from, anywhere(visitor));
}

void pause(Visitor& visitor) { visitor.wait(Milliseconds(visitor.pick(1500))); }

void solveEarly(Visitor& visitor)
{
    visitor.settle();
    solveOpenPuzzle(visitor);
}

bool openPanelIfShown(Visitor& visitor)
{
    DisplayObject* button = Hud::reference()->visible() ? sight::named("openbtn", *Hud::reference()) : nullptr;
    if (sight::panel() || !button)
        return false;
    visitor.tap(*button);
    return sight::panel() != nullptr;
}

void askForHint(Visitor& visitor)
{
    if (openPanelIfShown(visitor))
        visitor.tapNamed("watchbtn", *sight::panel());
}

/// Whichever control of the open panel, or of the first one: sound switches, the other panels, the reset, the flag.
void pressInPanel(Visitor& visitor)
{
    if (!sight::panel() && !openPanelIfShown(visitor))
        return;
    const std::vector<GraphicsDesignExtension*> controls = sight::all<GraphicsDesignExtension>(*sight::panel());
    if (!controls.empty())
        visitor.tap(onAny<GraphicsDesignExtension>(visitor, *sight::panel()));
}

void leaveAndResume(Visitor& visitor)
{
    if (!openPanelIfShown(visitor))
        return;
    visitor.tapNamed("mainmenubtn", *sight::panel());
    visitor.reachMenu();
    visitor.pressPlay();
}

void changeLanguage(Visitor& visitor)
{
    if (!openPanelIfShown(visitor))
        return;
    visitor.tapNamed("settingsbtn", *sight::panel());
    visitor.tap(*sight::all<qb::LangSwitchButton>(*sight::panel()).at(0));
    visitor.chooseLanguage(qb::languages()[visitor.pick(qb::languages().size())].settings.lang.shortName());
}

void changeSize(Visitor& visitor)
{
    constexpr auto kSizes = std::to_array<Point>({{1024, 768}, {1280, 720}, {1680, 720}, {1280, 800}, {2340, 1080}});
    visitor.host().setDevice(DeviceProfile::desktop(kSizes.at(visitor.pick(kSizes.size()))));
    visitor.wait(20ms);
}

void lookAway(Visitor& visitor) { visitor.lookAway(); }

void settle(Visitor& visitor) { visitor.settle(); }

struct Act {
    std::string_view name;
    std::size_t weight;
    void (*perform)(Visitor&);
};

constexpr auto kActs = std::to_array<Act>({
    {"a tap anywhere", 20, tapAnywhere},
    {"a tap on a thing", 16, tapAny<UseItem>},
    {"a tap on a way", 8, tapAny<ScreenConnector>},
    {"a double tap", 8, doubleTap},
    {"any item on anything", 10, useAnyItem},
    {"a drag", 6, dragElsewhere},
    {"a pause", 10, pause},
    {"playing on", 10, settle},
    {"solving early", 2, solveEarly},
    {"a hint", 2, askForHint},
    {"a panel's control", 3, pressInPanel},
    {"the main menu", 2, leaveAndResume},
    {"another language", 1, changeLanguage},
    {"another size", 2, changeSize},
    {"looking away", 3, lookAway},
});

} // namespace

bool wander(Visitor& visitor)
{
    if (needsCare()) {
        visitor.settle();
        return false;
    }
    std::size_t total = 0;
    for (const Act& act : kActs)
        total += act.weight;
    std::size_t lot = visitor.pick(total);
    const Act* act = kActs.data();
    for (; lot >= act->weight; ++act)
        lot -= act->weight;
    try {
        act->perform(visitor);
    } catch (const Stuck& stuck) {
        throw Stuck(std::string(stuck.what()) + ", during " + std::string(act->name));
    }
    return true;
}

} // namespace walkthrough
