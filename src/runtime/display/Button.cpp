/*
 * Pairs each child picture with the states it belongs to, then shows the pictures of one state at
 * a time. The hit area is worked out from the same pairs but apart from what is visible, so a
 * picture can serve as hit area without being seen.
 */
#include "runtime/display/Button.h"

#include "runtime/core/ClassRegistration.h"

#include <algorithm>

namespace vel {
namespace {

const ClassRegistration<Button, Container> registration("Button");

constexpr std::uint8_t kEveryLook = ButtonUp | ButtonOver | ButtonDown;

} // namespace

Button::Button(const Drawing& drawing) : Container(drawing)
{
    for (std::size_t i = 0; i < drawing.children.size(); ++i) {
        // Relies on the Container having made its children in the drawing's order. A child without
        // states gets all three looks.
        const std::uint8_t states = drawing.children[i].states;
        faces_.push_back({children()[i], states ? states : kEveryLook});
        // One picture marked ButtonHit is enough: from then on only pictures with that state are
        // tested in covers().
        if (states & ButtonHit)
            hitState_ = ButtonHit;
    }
    setMouseChildren(false);
    setButtonMode(true);
    // Must come after the loop, since it goes through faces_.
    showState(ButtonUp);
}

void Button::showState(ButtonState state)
{
    for (const Face& face : faces_)
        face.picture->setVisible((face.states & state) != 0);
}

std::vector<DisplayObject*> Button::statePictures() const
{
    std::vector<DisplayObject*> pictures;
    for (const Face& face : faces_) {
        // Leaves out pictures that serve only as the hit area.
        if (face.states & kEveryLook)
            pictures.push_back(face.picture.get());
    }
    return pictures;
}

bool Button::covers(Point local) const
{
    // A rect(), where there is one, limits the hit area first. The point is then taken into each
    // picture's own coordinates through its inverse matrix.
    return (!rect() || rect()->contains(local)) && std::ranges::any_of(faces_, [&](const Face& face) {
               return (face.states & hitState_) && face.picture->covers(face.picture->matrix().inverted().apply(local));
           });
}

} // namespace vel
