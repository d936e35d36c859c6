#pragma once

#include "framework/QuestV2/Dialog.h"
#include "framework/QuestV2/InteractiveScreen.h"
#include "framework/display/View.h"
#include "runtime/core/Error.h"
#include "runtime/display/Stage.h"

/// What there is to see of the running game. Nothing here changes it.
///
/// Screens go by their short names, and things and items by their art without the "_GD".
namespace walkthrough::sight {

using namespace vel;

/// Every T on display that is not hidden, from the back to the front.
template <class T>
std::vector<T*> all(Container& within = displayRoot())
{
    std::vector<T*> found;
    for (const Ref<DisplayObject>& child : within.children()) {
        if (!child->visible())
            continue;
        if (auto* wanted = dynamic_cast<T*>(child.get()))
            found.push_back(wanted);
        if (auto* container = dynamic_cast<Container*>(child.get()))
            std::ranges::copy(all<T>(*container), std::back_inserter(found));
    }
    return found;
}

/// The frontmost child of that name, at any depth, or null.
DisplayObject* named(std::string_view name, Container& within);
ClassRef art(std::string_view thing);
std::string thingOf(ClassRef art);

// What is shown.
/// Empty before the first screen.
std::string screen();
std::string popupName();
/// These are null when there is none.
InteractiveScreen* room();
Screen* popup();
Dialog* dialogue();
Container* panel();
/// Something is moving that a player has to wait for.
bool isBusy();
bool isPartTwo();

// How far the player has come.
bool holds(std::string_view item);
bool took(std::string_view item);
bool usedUp(std::string_view item);
/// Whether a map shows the way there.
bool isOnMap(std::string_view place);
/// The state that a thing of a room rests in; 0 when the room has not been entered, or has no such thing.
int stateOf(std::string_view roomName, std::string_view thing);
/// What a player could tell apart, of all that a step can change: the place shown, the items held and used, the
/// things of every place he has been to and the state they rest in, and the ways that the maps show. Two of these
/// are equal when nothing has come of what he did.
std::string marks();

} // namespace walkthrough::sight
