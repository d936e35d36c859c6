#pragma once

#include "framework/QuestV2/InventoryItem.h"
#include "runtime/time/Timers.h"

namespace vel {

class Inventory;

/// On a touch screen, tells a tap on an item of the strip from a drag of the strip: a press that is held while there
/// are more items than slots is a drag. A release anywhere ends either.
class StripGesture : public Object {
public:
    explicit StripGesture(Inventory& strip);

private:
    void press(const PointerEvent& event);
    void move(const PointerEvent& event);
    void release(const PointerEvent& event);

    /// The strip owns its gesture.
    Inventory& strip_;
    Weak<InventoryItem> pressed_;
    TimerId hold_{};
    bool dragging_ = false;
    std::optional<Point> lastPosition_;
};

} // namespace vel
