/*
 * Follows one press from down to release and decides between tap and drag. `press` notes the item
 * and starts a timer if the strip overflows; once the timer has fired, `move` scrolls the strip,
 * and `release` clears the state and clicks the item if no drag took place.
 */
#include "framework/QuestV2/StripGesture.h"

#include "framework/QuestV2/Inventory.h"

namespace vel {
namespace {
constexpr Milliseconds kHold = 150ms;
}

StripGesture::StripGesture(Inventory& strip) : strip_(strip)
{
    strip.addEventListener(PointerEvent::DOWN, *this, &StripGesture::press);
    strip.addEventListener(PointerEvent::MOVE, *this, &StripGesture::move);
    // Last, so that a dialogue which the tap opens is not advanced by the same release.
    displayRoot().addEventListener(PointerEvent::UP, *this, &StripGesture::release, {.priority = -1});
}

void StripGesture::press(const PointerEvent& event)
{
    pressed_ = strip_.itemAt(event.position);
    cancelTimer(hold_);
    if (strip_.overflows())
        hold_ = after(kHold, *this, [this] { dragging_ = true; });
}

void StripGesture::move(const PointerEvent& event)
{
    if (!dragging_)
        return;
    // The first move of a drag just sets the reference: with moves at x 110 and 125 the strip
    // shifts by 15.
    if (lastPosition_)
        strip_.dragBy(event.position - *lastPosition_);
    lastPosition_ = event.position;
}

void StripGesture::release(const PointerEvent& event)
{
    cancelTimer(hold_);
    lastPosition_.reset();
    const bool wasDragging = std::exchange(dragging_, false);
    InventoryItem* const item = std::exchange(pressed_, {}).get();
    const bool onStrip = static_cast<DisplayObject*>(event.target)->enclosing<Inventory>() == &strip_;
    if (item && onStrip && !wasDragging && item == strip_.itemAt(event.position))
        item->dispatchEvent(PointerEvent::CLICK, {.position = event.position});
}

} // namespace vel
