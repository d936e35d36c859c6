/*
 * Runs the HUD's button and the panel that it opens. A click opens the default panel; the panel's
 * DESTROY event comes back to panelClosed, whose result decides between ending the game, opening a
 * next panel and showing the button again. The static functions reach the HUD through a weak
 * reference that each constructor overwrites, so they cope with having none.
 */
#include "framework/display/Hud.h"

#include "framework/display/Hover.h"
#include "framework/display/View.h"
#include "runtime/core/ClassRegistration.h"
#include "runtime/core/Error.h"
#include "runtime/time/Timers.h"

namespace vel {
namespace {

const ClassRegistration<Hud, GraphicsDesignExtension> registration("com.velmora.display::Hud");

Weak<Hud> latest;

} // namespace

Hud::Hud(ClassRef graphicsClass, ClassRef settingsClass)
    : GraphicsDesignExtension(graphicsClass), openButton_(&innerButton("openbtn")), settingsClass_(settingsClass)
{
    latest = this;
    openButton_->addEventListener(PointerEvent::CLICK, *this, &Hud::openDefaultPanel);
}

Hud* Hud::reference() { return latest.get(); }

void Hud::createSettings(ClassRef panelClass)
{
    if (latest)
        latest->openPanel(panelClass);
}

void Hud::openPanel(ClassRef panelClass)
{
    // Constructed first: a panel that fails leaves the button in place, and the panel's own DESTROY handlers, which
    // may replace its result, come before ours.
    const auto panel = (panelClass ? panelClass : settingsClass_).create<DisplayObject>();
    setVisible(true);
    // Hidden while a panel is up, so that a click cannot open a second one.
    openButton_->setVisible(false);
    panel->addEventListener(EngineEvent::DESTROY, *this, &Hud::panelClosed, {.once = true});
    addChild(panel);
}

void Hud::panelClosed(const EngineEvent& event)
{
    static_cast<DisplayObject*>(event.target)->removeFromParent();
    // On EXIT the button stays hidden, because the function returns before showing it.
    if (event.carries(EngineEvent::EXIT)) {
        dispatchEvent(EngineEvent::END_GAME, {.initiatingObject = EngineEvent::EXIT});
        return;
    }
    // If another panel follows, openPanel hides the button again at once.
    openButton_->setVisible(true);
    if (event.carriedClass())
        openPanel(event.carriedClass());
    else
        dispatchEvent(EngineEvent::DESTROY, {.initiatingObject = CLOSED_SETTINGS});
}

void Hud::resize(double screenHeight, double offset)
{
    // During a restart the old HUD is still known, but already off the display.
    if (latest && latest->parent()) {
        latest->layOut(screenHeight, offset);
        return;
    }
    // The reference is tested when the timer fires, not now, so a HUD made in between is found.
    after(0ms, [screenHeight, offset] {
        if (latest)
            latest->layOut(screenHeight, offset);
    });
}

void Hud::layOut(double /*screenHeight*/, double /*offset*/)
{
    // Cancels the view's ratio: at a ratio of 2 the HUD gets a scale of 0.5. The ratio must not be
    // zero.
    setScaleX(1 / View::resizeViewRatio.x);
    setScaleY(1 / View::resizeViewRatio.y);
}

void Hud::setHover(ClassRef pointerClass)
{
    pointerClass_ = pointerClass;
    // The same class serves for both states, so the button keeps its pointer art while such art is
    // suspended.
    Hover::bind(*openButton_, pointerClass, pointerClass);
}

void Hud::alterVisibility(bool visible, DisplayObject* object)
{
    if (!object && !latest)
        throw Error("Hud was not created");
    (object ? object : latest.get())->setVisible(visible);
}

void Hud::destroy()
{
    openButton_->removeEventListeners(*this);
    Hover::unbind(*openButton_);
    // Carries the pointer class as its result, unlike the DESTROY of a closed panel, which carries
    // CLOSED_SETTINGS.
    dispatchEvent(EngineEvent::DESTROY, {.initiatingObject = pointerClass_});
}

} // namespace vel
