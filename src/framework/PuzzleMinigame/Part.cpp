/*
 * Scatters, drags and bounds the pieces of a puzzle within the part of the scene that the display
 * shows. A press only dispatches PICKUP; the owner answers with `pickup`, which makes the piece
 * follow the pointer. A release dispatches DROP, and the following ends only when the owner calls
 * `drop`. Positions are in scene units, so pointer and display coordinates pass through `toScene`
 * first.
 */
#include "framework/PuzzleMinigame/Part.h"

#include "framework/QuestV2/Inventory.h"
#include "framework/display/View.h"
#include "framework/utils/VelMath.h"
#include "framework/utils/VelSoundController.h"

#include <algorithm>
#include <cmath>

namespace vel::PuzzleMinigame {
namespace {

ClassRef pickupSound;
ClassRef dropSound;
Part::Placement customPlacement;

/// From pixels of the display to units of the scene.
Point toScene(Point pixel)
{
    return {pixel.x * View::resizeViewRatio.x, (pixel.y + View::resizeViewOffset) * View::resizeViewRatio.y};
}

Rect visibleArea()
{
    const Point corner = toScene({});
    // Subtracting the corner takes the vertical offset out again, so the size is merely scaled.
    const Point size = toScene(displayRoot().size()) - corner;
    return {corner.x, corner.y, size.x, size.y};
}

/// How much of the visible area's right or bottom side the inventory strip covers.
Point stripCover()
{
    const Inventory* strip = Inventory::instance();
    if (!strip)
        return {};
    return strip->isVertical() ? Point{strip->width() * View::resizeViewRatio.x, 0}
                               : Point{0, strip->height() * View::resizeViewRatio.y};
}

/// The lowest and the highest position at which a piece of that shape lies in the visible area, less `reserved`.
std::pair<Point, Point> positionRange(const Rect& shape, Point reserved)
{
    // A position is that of the piece's origin, not of its drawn edge: in an area from 0 to 800, a
    // shape drawn from x 300 to 400 may have positions from -300 to 400.
    const Rect area = visibleArea();
    return {{area.x - shape.x, area.y - shape.y},
            {area.right() - reserved.x - shape.right(), area.bottom() - reserved.y - shape.bottom()}};
}

void playIfSet(ClassRef sound)
{
    if (sound)
        VelSoundController::playSound(sound);
}

} // namespace

Part::Part(ClassRef graphicsClass)
    : GraphicsDesignExtension(graphicsClass), shape_(localBounds()), anchor_(getInner("anchor", {.optional = true}))
{
    if (anchor_)
        anchor_->setVisible(false);
    setButtonMode(true);
    setMouseChildren(false);
    listen(PointerEvent::DOWN, &Part::pressed);
}

void Part::setSoundPickup(ClassRef sound) { pickupSound = sound; }

void Part::setSoundDrop(ClassRef sound) { dropSound = sound; }

void Part::setRandomizationFunction(Placement placement) { customPlacement = std::move(placement); }

void Part::randomizeLocation()
{
    const auto [low, high] = positionRange(shape_, stripCover());
    const auto between = [](double from, double to) {
        return static_cast<double>(
            VelMath::randomRange(static_cast<int>(std::ceil(from)), static_cast<int>(std::floor(to))));
    };
    setPosition(customPlacement ? customPlacement(*this) : Point{between(low.x, high.x), between(low.y, high.y)});
    // A custom placement may return a point out of reach, so the result is bounded here too.
    keepInReach();
}

void Part::keepInReach()
{
    // Half of it may slip under the strip.
    const Point cover = stripCover();
    // With a strip 100 wide, a piece 60 wide has 70 reserved, so at most 30 of it is covered. A
    // strip narrower than half the piece reserves nothing.
    const auto [low, high] =
        positionRange(shape_, {std::max(0.0, cover.x - shape_.width / 2), std::max(0.0, cover.y - shape_.height / 2)});
    setPosition({x() > high.x ? high.x : std::max(x(), low.x), y() > high.y ? high.y : std::max(y(), low.y)});
}

void Part::pressed() { dispatchEvent(PuzzleEvent::PICKUP); }

void Part::pickup()
{
    // With an anchor the grip is the pressed point, so the piece does not jump; without one,
    // `follow` brings its middle under the pointer at once.
    grip_ = anchor_ ? toScene(displayRoot().pointer()) - position() : shape_.centre();
    follow();
    playIfSet(pickupSound);
    // The display root is listened to, so the drag goes on when the pointer leaves the piece.
    displayRoot().addEventListener(PointerEvent::MOVE, *this, &Part::follow);
    displayRoot().addEventListener(PointerEvent::UP, *this, &Part::released);
}

void Part::follow() { setPosition(toScene(displayRoot().pointer()) - grip_); }

void Part::released() { dispatchEvent(PuzzleEvent::DROP, {.object = partClass()}); }

void Part::drop(bool silent)
{
    displayRoot().removeEventListeners(*this);
    if (!silent)
        playIfSet(dropSound);
    keepInReach();
}

void Part::destroy()
{
    setButtonMode(false);
    removeEventListeners(*this);
    // This also stops a piece that is being held.
    displayRoot().removeEventListeners(*this);
}

} // namespace vel::PuzzleMinigame
