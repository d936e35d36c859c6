/*
 * Reads the state of the running game from its display tree, its cached screens and its inventory,
 * and gives it back as names, numbers and pointers. Nothing is remembered between calls, so an
 * answer holds only for the moment it was asked for. Questions about the scene start from the
 * current screen or pop-up, and those about places visited go through the engine's cached screens.
 * marks() joins both into one text, to be compared before and after a step.
 */
#include "walkthrough/Sight.h"

#include "framework/QuestV2/InteractiveCutScene.h"
#include "framework/QuestV2/Inventory.h"
#include "framework/QuestV2/PopupScreen.h"
#include "framework/display/Engine.h"
#include "framework/display/Hud.h"

#include <algorithm>

namespace walkthrough::sight {
namespace {

std::string nameOf(const Screen* shown)
{
    if (!shown)
        return {};
    // A bare picture has no class of its own.
    return (shown->screenClass() == classOf<Screen>() ? shown->graphicsDesignClass() : shown->screenClass())
        .shortName();
}

// Looks only among the cached screens and makes none. Null means that no screen of that name is
// cached, or that the one found is not a T.
template <class T>
T* entered(std::string_view name)
{
    for (const auto& [screenClass, cached] : Engine::instance().view().getAllScreens()) {
        if (screenClass.shortName() == name)
            return dynamic_cast<T*>(cached.get());
    }
    return nullptr;
}

/// The state that a thing rests in.
int restingState(const Actor& thing) { return thing.isClip() ? thing.currentFrame() : 1; }

/// The ways that a screen shows: those of a map fade in as they are found.
std::vector<const ScreenConnector*> waysShown(const GameScreen& place)
{
    std::vector<const ScreenConnector*> ways;
    for (const Ref<DisplayObject>& child : place.children()) {
        // A way that is still fading in counts already; only an alpha of 0 keeps it out.
        if (const auto* way = dynamic_cast<const ScreenConnector*>(child.get()); way && way->alpha() > 0)
            ways.push_back(way);
    }
    return ways;
}

} // namespace

DisplayObject* named(std::string_view name, Container& within)
{
    const std::vector<DisplayObject*> shown = all<DisplayObject>(within);
    // all() lists from back to front, so the search runs from the end to find the one on top.
    // Hidden objects, and whatever lies in them, are not in the list.
    const auto found = std::ranges::find(shown.rbegin(), shown.rend(), name, &DisplayObject::name);
    return found == shown.rend() ? nullptr : *found;
}

ClassRef art(std::string_view thing) { return ClassRef::named(std::string(thing) + "_GD"); }

// Undoes art(). The cut is at the last underscore, so "Old_Key_GD" gives "Old_Key".
std::string thingOf(ClassRef art) { return art.shortName().substr(0, art.shortName().rfind('_')); }

std::string screen() { return nameOf(View::currentScreen()); }

std::string popupName() { return nameOf(popup()); }

InteractiveScreen* room() { return dynamic_cast<InteractiveScreen*>(View::currentScreen()); }

Screen* popup() { return PopupScreen::popup(); }

Dialog* dialogue()
{
    for (Screen* speaker : {popup(), View::currentScreen()}) {
        // A cut-scene's answer is final, even when it is null, while a room without a dialogue
        // passes the question on to the next screen. With no pop-up the first cast gives null, and
        // the loop goes on.
        if (const auto* scene = dynamic_cast<InteractiveCutScene*>(speaker))
            return scene->dialog();
        if (const auto* place = dynamic_cast<InteractiveScreen*>(speaker); place && place->dialog())
            return place->dialog();
    }
    return nullptr;
}

Container* panel()
{
    const Hud* hud = Hud::reference();
    // The panel is the last child of the HUD, and a lone child is not taken for one.
    return hud && hud->visible() && hud->numChildren() > 1 ? dynamic_cast<Container*>(hud->children().back().get())
                                                           : nullptr;
}

bool isBusy()
{
    // Before the first screen there is nothing to tap, so that counts as busy too.
    if (!View::currentScreen() || dynamic_cast<CutScene*>(View::currentScreen()))
        return true;
    if (!popup() && !View::currentScreen()->mouseChildren())
        return true;
    const Container& scene = Engine::instance().engineView();
    return !scene.visible() || !scene.mouseChildren() || (Inventory::instance() && Inventory::instance()->isSliding());
}

bool isPartTwo() { return View::currentScreenClass().qualifiedName().starts_with("EXP"); }

bool holds(std::string_view item) { return Inventory::hasItem(art(item)); }

bool took(std::string_view item) { return Inventory::tookItem(art(item)); }

bool usedUp(std::string_view item) { return Inventory::usedItem(art(item)); }

bool isOnMap(std::string_view place)
{
    // A map that is not cached yet shows no ways, so the answer is false.
    GameScreen* map = entered<GameScreen>(isPartTwo() ? "MapE" : "Map");
    return map && std::ranges::any_of(waysShown(*map), [place](const ScreenConnector* way) {
               return way->connecteeScreen().shortName() == place;
           });
}

int stateOf(std::string_view roomName, std::string_view thing)
{
    const auto* place = entered<InteractiveScreen>(roomName);
    if (!place)
        return 0;
    // Items come before actors. A thing that is not a clip rests in state 1, which keeps it apart
    // from the 0 for a missing one.
    const Actor* shown = place->itemExists(art(thing)) ? place->getItem(art(thing)) : place->getActor(art(thing));
    if (!shown)
        return 0;
    return restingState(*shown);
}

std::string marks()
{
    // One fact to a line, such as "Office Key_GD shown 1". The place comes first, so merely
    // walking elsewhere changes the text: take both texts in the same place to see what a step
    // did.
    std::string seen = screen() + '\n';
    for (const Ref<InventoryItem>& item : Inventory::instance()->items())
        seen += "holds " + item->itemClass().shortName() + ' ' +
                std::to_string(item->isAmounted() ? item->getAmount() : 1) + '\n';
    for (const auto& [screenClass, cached] : Engine::instance().view().getAllScreens()) {
        if (const auto* place = dynamic_cast<const InteractiveScreen*>(cached.get())) {
            for (const auto& [art, thing] : place->items()) {
                seen += screenClass.shortName() + ' ' + art.shortName() + ' ' +
                        (thing->visible() ? "shown " : "hidden ") + std::to_string(restingState(*thing)) + '\n';
            }
        }
        // Not an else, so that a screen of both kinds adds its things and its ways.
        if (const auto* place = dynamic_cast<const GameScreen*>(cached.get())) {
            for (const ScreenConnector* way : waysShown(*place))
                seen += screenClass.shortName() + " to " + way->connecteeScreen().shortName() + '\n';
        }
    }
    return seen;
}

} // namespace walkthrough::sight
