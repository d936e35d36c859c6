#pragma once

#include "framework/display/GameScreen.h"
#include "framework/display/events/NavEvent.h"

namespace vel {

/// A map: one hot-spot for each place. A place that is not open yet has a disabled, transparent one until revealed.
class NavScreen : public GameScreen {
public:
    NavScreen(ClassRef graphicsClass, const std::vector<ScreenConnector::Plan>& hotSpots, ClassRef hoverPointer = {});

    /// Opens the places and fades them in with input off, waits a moment, and switches to `wayBack`.
    /// A game saved meanwhile has the places open and fully visible, and still goes back.
    void revealPart(std::vector<ClassRef> places, ClassRef wayBack);

    Value getSavedState() override;

protected:
    void setRevealSound(ClassRef sound) { revealSound_ = sound; }
    /// The hot-spots stay as they show, but take no clicks.
    void disableConnectors();
    void enableConnectors();

    void restoreContent(const Value& state) override;

private:
    void fade();
    void finishReveal();
    void abandonReveal();

    ClassRef revealSound_;
    /// The first one leads: the fade ends when it is opaque.
    std::vector<ClassRef> revealing_;
    ClassRef wayBack_;
};

} // namespace vel
