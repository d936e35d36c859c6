#pragma once

#include "runtime/display/Button.h"
#include "runtime/display/Stage.h"

namespace vel {

/// Turns the one pointer's presses and moves into events on the display tree.
class PointerRouter {
public:
    explicit PointerRouter(Stage& stage) : stage_(stage) {}

    void move(Point position);
    void press(Point position);
    /// Sends a click too when the press and the release were on one target, each found before it was dispatched.
    void release(Point position);
    /// The pointer has left the display, or the finger has lifted for good.
    void leave();
    /// Sends out and over when the display has changed under a resting pointer.
    void refresh();

    bool wantsHandCursor() const;

private:
    DisplayObject& arriveAt(Point position);
    void hover(DisplayObject* target);

    Stage& stage_;
    Weak<DisplayObject> hovered_;
    Weak<DisplayObject> pressed_;
    Weak<Button> lit_;
    bool present_ = false;
};

} // namespace vel
