#pragma once

#include "framework/QuestV2/Dialog.h"
#include "framework/QuestV2/events/InventoryEvent.h"
#include "framework/display/CutScene.h"

namespace vel {

/// A cut-scene that stops at listed frames for a dialogue, and plays on when that is over.
class InteractiveCutScene : public CutScene {
public:
    struct Stop {
        int frame = 0;
        std::vector<DialogPart> parts;
    };

    /// Stops open in the order of the list, so their frames must rise.
    InteractiveCutScene(ClassRef graphicsClass, ClassRef nextScreen, std::vector<Stop> stops,
                        DialogPosition position = {}, bool showOnce = false);

    static Stop create(int frame, std::vector<DialogPart> parts) { return {frame, std::move(parts)}; }
    /// Pauses for a dialogue now.
    void createDialog(std::vector<DialogPart> parts, ClassRef boxArt = {});
    Dialog* dialog() const { return box_.get(); }

protected:
    void disableInventory() { bubbleEvent(InventoryEvent::DISABLE_INVENTORY); }
    void enableInventory() { bubbleEvent(InventoryEvent::ENABLE_INVENTORY); }

private:
    void checkStop(const CutSceneEvent& event);
    void closeBox();
    void resume();

    std::vector<Stop> stops_;
    std::size_t nextStop_ = 0;
    DialogPosition position_;
    Ref<Dialog> box_;
};

} // namespace vel
