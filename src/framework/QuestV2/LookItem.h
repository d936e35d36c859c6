#pragma once

#include "framework/QuestV2/Item.h"

namespace vel {

/// A thing in a scene that opens a pop-up when it is tapped.
class LookItem : public Item {
public:
    LookItem(ClassRef graphicsClass, PopupRequest popup);

    /// Pointer art for the look items made from now on.
    static void setHover(ClassRef pointerClass);

    Value getSavedState() override;
    /// The fields in which look items, of the scene and of the inventory, save their pop-up.
    static void savePopup(const PopupRequest& popup, Value& state);
    static PopupRequest savedPopup(const Value& state);

protected:
    void click() override;

private:
    PopupRequest popup_;
};

} // namespace vel
