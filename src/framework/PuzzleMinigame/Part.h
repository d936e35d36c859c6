#pragma once

#include "framework/PuzzleMinigame/events/PuzzleEvent.h"
#include "framework/utils/GraphicsDesignExtension.h"

namespace vel::PuzzleMinigame {

/// One piece of a PuzzleGame, drawn where it belongs. It is held by its middle, or where it was pressed when its art
/// has a child "anchor".
class Part : public GraphicsDesignExtension {
public:
    /// Gives the position for a piece that is being scattered.
    using Placement = std::function<Point(const Part&)>;

    explicit Part(ClassRef graphicsClass);

    /// For every piece of every puzzle.
    static void setSoundPickup(ClassRef sound);
    static void setSoundDrop(ClassRef sound);
    static void setRandomizationFunction(Placement placement);

    ClassRef partClass() const { return graphicsDesignClass(); }
    /// What it draws, in its own units.
    Rect shape() const { return shape_; }

    void randomizeLocation();
    /// It follows the pointer, and sends PuzzleEvent::DROP at the next release.
    void pickup();
    void drop(bool silent = false);
    /// Moves it into the visible area, and far enough from under the inventory strip to be taken again.
    void keepInReach();
    /// It no longer reacts.
    void destroy();

private:
    void pressed();
    void follow();
    void released();

    Rect shape_;
    Ref<DisplayObject> anchor_;
    Point grip_;
};

} // namespace vel::PuzzleMinigame
