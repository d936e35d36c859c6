#pragma once

#include "runtime/display/Stage.h"

namespace vel {

/// Makes a display object follow the pointer.
class DraggableItem : public Object {
public:
    explicit DraggableItem(DisplayObject& target) : target_(&target) {}

    void drag()
    {
        initialLocation_ = target_->position();
        move();
        displayRoot().addEventListener(PointerEvent::MOVE, *this, &DraggableItem::move);
    }

    /// With `restore`, the object goes back to where the drag began.
    void drop(bool restore = false)
    {
        displayRoot().removeEventListeners(*this);
        if (restore)
            target_->setPosition(initialLocation_);
    }

    DisplayObject& target() const { return *target_; }
    Point initialLocation() const { return initialLocation_; }

private:
    static constexpr Point kOffset{10, 20};

    void move()
    {
        if (target_->parent())
            target_->setPosition(target_->parent()->globalToLocal(displayRoot().pointer()) + kOffset);
    }

    Ref<DisplayObject> target_;
    Point initialLocation_;
};

} // namespace vel
