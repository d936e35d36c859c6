/*
 * Runs a panel whose buttons share one list, and reports its closing as a DESTROY event that may
 * carry the class of the next panel.
 */
#include "framework/ext/Settings.h"

#include "framework/display/Hover.h"
#include "runtime/core/ClassRegistration.h"
#include "runtime/time/Timers.h"

namespace vel {
namespace {
const ClassRegistration<Settings, GraphicsDesignExtension> registration("com.velmora.ext::Settings");
}

Settings::Settings(ClassRef graphicsClass) : GraphicsDesignExtension(graphicsClass)
{
    // The close button has to be added first, because `closebtn()` returns the front of
    // `buttons_`; buttons of derived panels come after it.
    if (auto* clip = dynamic_cast<Clip*>(&addButton("closebtn", [this] { destroy(); })))
        createHover(*clip);
    after(50ms, *this, &Hover::returnToNative);
}

void Settings::destroy(ClassRef nextPanel)
{
    closebtn().removeEventListeners(*this);
    Hover::fixMainCursor();
    dispatchEvent(EngineEvent::DESTROY, nextPanel ? EngineEvent{.initiatingObject = nextPanel} : EngineEvent{});
}

void Settings::disableButtons()
{
    for (const auto& button : buttons_)
        button->setMouseEnabled(false);
}

void Settings::enableButtons()
{
    for (const auto& button : buttons_)
        button->setMouseEnabled(true);
}

void Settings::createReset(ClassRef windowClass)
{
    const auto window = windowClass.create<DisplayObject>();
    window->addEventListener(EngineEvent::DESTROY, *this, &Settings::windowClosed, {.once = true});
    addChild(window);
}

void Settings::windowClosed(const EngineEvent& event)
{
    static_cast<DisplayObject*>(event.target)->removeFromParent();
    // EXIT is passed on as this panel's own DESTROY, while any other result just takes the window
    // away.
    if (event.carries(EngineEvent::EXIT))
        redispatch(event);
}

} // namespace vel
