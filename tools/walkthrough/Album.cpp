/*
 * Saves a picture whenever the visitor looks at something whose title and state have not been met
 * together before. The visitor calls look() through a hook, look() describes what is in front of
 * him, and keep() decides whether that is new. browse() leads him to side views, and what he taps
 * is remembered, so that later calls do not repeat it.
 */
#include "walkthrough/Album.h"

#include "framework/QuestV2/Inventory.h"
#include "framework/QuestV2/LookItem.h"
#include "framework/display/CutScene.h"
#include "runtime/display/Clip.h"

namespace walkthrough {

Album::Album(Visitor& visitor, std::filesystem::path folder) : visitor_(visitor), folder_(std::move(folder))
{
    create_directories(folder_);
    // The hook holds this object's address, so the album must outlive every look that the visitor
    // takes.
    visitor_.onLook = [this] { look(); };
}

void Album::keep(const std::string& title, const std::string& state)
{
    if (!seen_.insert(title + state).second)
        return;
    // Pads with zeros by cutting off the leading 1: the seventh picture gives 10007 and so "0007".
    // The set already holds the new entry, so numbers start at 0001.
    const std::string number = std::to_string(10000 + seen_.size()).substr(1);
    visitor_.host().savePicture(folder_ / (number + "-" + title + ".png"));
}

void Album::look()
{
    // A cut-scene's shortest panels last this long.
    constexpr int kFramesApart = 16;
    // The first match wins, so a panel that is open over a room is kept as a panel.
    if (Container* panel = sight::panel()) {
        keep("panel-" + panel->type().shortName(), std::to_string(sight::all<DisplayObject>(*panel).size()));
    } else if (const Dialog* dialogue = sight::dialogue()) {
        keep("line-" + dialogue->shownPart()->txt);
    } else if (auto* scene = dynamic_cast<CutScene*>(View::currentScreen())) {
        // Integer division gives a new state every 16 frames: frames 16 to 31 all yield 1 and
        // share one picture.
        keep("scene-" + sight::screen(), std::to_string(sight::all<Clip>(*scene).at(0)->currentFrame() / kFramesApart));
    } else if (sight::popup()) {
        keep("popup-" + sight::popupName());
    } else {
        std::string state;
        for (GraphicsDesignExtension* thing : sight::all<GraphicsDesignExtension>(*View::currentScreen()))
            state +=
                thing->graphicsDesignClass().text() + (thing->isClip() ? std::to_string(thing->currentFrame()) : "");
        keep("room-" + sight::screen(), state);
    }
}

void Album::browse()
{
    visitor_.openPanel();
    visitor_.tapNamed("watchbtn", *sight::panel());
    // The counter makes the state new on each call, so every hint is kept.
    keep("hint", std::to_string(hints_));
    visitor_.settle();
    if (hints_++ == 0) {
        for (const char* button : {"morebtn", "settingsbtn"}) {
            visitor_.openPanel();
            visitor_.tapNamed(button, *sight::panel());
            visitor_.settle();
        }
    }

    visitor_.closePopup();
    if (!sight::room())
        return;
    for (LookItem* clue : sight::all<LookItem>(*sight::room())) {
        if (tapped_.insert(clue->itemClass()).second) {
            visitor_.tapThing(sight::thingOf(clue->itemClass()));
            visitor_.closePopup();
        }
    }
    // Walks a copy, so that a tap which changes the inventory cannot invalidate the loop.
    for (const Ref<InventoryItem>& item : std::vector(Inventory::instance()->items())) {
        if (tapped_.insert(item->itemClass()).second) {
            visitor_.tapItem(sight::thingOf(item->itemClass()));
            visitor_.closePopup();
            visitor_.putAway();
        }
    }
}

} // namespace walkthrough
