#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/time/Timers.h"

namespace vel {

enum class Ease { QuadOut, BackOut };

struct Tween {
    enum class Property { X, Y, Alpha };

    Property property = Property::X;
    double to = 0;
    Milliseconds duration{};
    Ease ease = Ease::QuadOut;
    /// Not called when the tween is replaced or its object has gone.
    std::function<void()> onEnd;
};

/// Moves properties of display objects at every frame tick.
class Tweener : public Object {
public:
    /// Replaces the running tween of the same property of that object.
    static void start(DisplayObject& object, Tween tween);

private:
    struct Running {
        Weak<DisplayObject> object;
        Tween tween;
        double from = 0;
        Milliseconds began{};
    };

    void advance();

    std::vector<Running> running_;
};

} // namespace vel
