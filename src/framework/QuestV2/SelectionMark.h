#pragma once

#include "framework/QuestV2/DraggableItem.h"
#include "framework/QuestV2/InventoryItem.h"

namespace vel {

/// A glow on the selected item, or art under it.
using SelectionStyle = std::variant<Glow, ClassRef>;

/// Shows that an item of the strip is selected, from its construction until `remove`. Art that has a child "obj" has
/// that child follow the pointer instead.
class SelectionMark : public Object {
public:
    SelectionMark(InventoryItem& item, const SelectionStyle& style);
    void remove();
    bool isDragging() const { return static_cast<bool>(drag_); }

private:
    void placeUnder(const Ref<DisplayObject>& shade, Point offset);
    void follow() { shade_->setPosition(item_->position() + offset_); }

    Ref<InventoryItem> item_;
    Ref<DraggableItem> drag_;
    Ref<DisplayObject> shade_;
    Point offset_;
};

} // namespace vel
