/*
 * Turns raw pointer moves into events and button looks. Moves, presses, releases and refreshes go
 * through `arriveAt`, which stores the position before it picks the target and calls `hover`, as
 * `hover` reads the position back from the stage. `pressed_` links a press to its release.
 */
#include "runtime/display/PointerRouter.h"

namespace vel {
namespace {

/// The button that is the face of `target` at that point. A nested control, which takes its own taps, has its own.
Button* faceOf(DisplayObject& target, Point position)
{
    // A button ends the search here either way; buttons nested in it are not looked at.
    if (auto* button = dynamic_cast<Button*>(&target))
        return button->hitTestPoint(position) ? button : nullptr;
    const auto* container = dynamic_cast<Container*>(&target);
    if (!container)
        return nullptr;
    for (const auto& child : container->children()) {
        const auto* inner = dynamic_cast<Container*>(child.get());
        if (!inner || !inner->visible() || !(inner->mouseChildren() || dynamic_cast<const Button*>(inner)))
            continue;
        if (Button* face = faceOf(*child, position))
            return face;
    }
    return nullptr;
}

} // namespace

void PointerRouter::move(Point position) { arriveAt(position).dispatchPointerEvent(PointerEvent::MOVE, position); }

void PointerRouter::press(Point position)
{
    DisplayObject& target = arriveAt(position);
    pressed_ = &target;
    // `arriveAt` has hovered already, but before `pressed_` was set. This second call changes the
    // face from over to down and sends no second OVER, as the target is the same.
    hover(&target);
    target.dispatchPointerEvent(PointerEvent::DOWN, position);
}

void PointerRouter::release(Point position)
{
    DisplayObject& target = arriveAt(position);
    // Cleared before `hover`, so that the face goes back from down to over. Pressed on one object
    // and released on another, only UP is sent, to the second.
    const bool clicked = std::exchange(pressed_, {}).get() == &target;
    hover(&target);
    target.dispatchPointerEvent(PointerEvent::UP, position);
    if (clicked)
        target.dispatchPointerEvent(PointerEvent::CLICK, position);
}

void PointerRouter::leave()
{
    present_ = false;
    hover(nullptr);
}

void PointerRouter::refresh()
{
    // What lies under a resting pointer can change; after `leave` there is no pointer to ask for.
    if (present_)
        arriveAt(stage_.pointer());
}

DisplayObject& PointerRouter::arriveAt(Point position)
{
    present_ = true;
    stage_.setPointer(position);
    DisplayObject& target = stage_.targetAt(position);
    hover(&target);
    return target;
}

void PointerRouter::hover(DisplayObject* target)
{
    if (lit_)
        lit_->showState(ButtonUp);
    const auto* control = dynamic_cast<Container*>(target);
    lit_ = control && control->buttonMode() ? faceOf(*target, stage_.pointer()) : nullptr;
    // Down shows only over the object that was pressed: dragged off it, another face shows over,
    // and back on it, down again.
    if (lit_)
        lit_->showState(pressed_.get() == target ? ButtonDown : ButtonOver);

    // Stored before the events go out, so a listener that leads back here finds the new target.
    // The look above is renewed even when the target stays.
    DisplayObject* const left = std::exchange(hovered_, target).get();
    if (left == target)
        return;
    if (left)
        left->dispatchPointerEvent(PointerEvent::OUT, stage_.pointer());
    if (target)
        target->dispatchPointerEvent(PointerEvent::OVER, stage_.pointer());
}

bool PointerRouter::wantsHandCursor() const
{
    // An ancestor in button mode is enough, though the pointer's target is something inside it.
    for (DisplayObject* node = hovered_.get(); node; node = node->parent()) {
        if (const auto* container = dynamic_cast<Container*>(node); container && container->buttonMode())
            return true;
    }
    return false;
}

} // namespace vel
