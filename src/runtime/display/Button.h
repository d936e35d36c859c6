#pragma once

#include "runtime/art/Symbol.h"
#include "runtime/display/Container.h"

namespace vel {

/// A control made of state pictures. The pointer changes its look, also when it is only the face of a control
/// around it that takes the taps.
class Button : public Container {
public:
    explicit Button(const Drawing& drawing);

    void showState(ButtonState state);
    /// The pictures of the up, over and down states.
    std::vector<DisplayObject*> statePictures() const;

    /// Its hit picture when it has one, else its look at rest: a button never slips from under the pointer.
    bool covers(Point local) const override;

private:
    struct Face {
        Ref<DisplayObject> picture;
        std::uint8_t states = 0;
    };

    std::vector<Face> faces_;
    ButtonState hitState_ = ButtonUp;
};

} // namespace vel
