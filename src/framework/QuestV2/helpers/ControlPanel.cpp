/*
 * Arms a puzzle's controls when its screen loads and disarms them when it unloads or is destroyed.
 * arm records each control in armed_ and disable undoes what is recorded, so a subclass that
 * listens to anything else must remove that in its own disable.
 */
#include "framework/QuestV2/helpers/ControlPanel.h"

#include "framework/display/Hover.h"
#include "runtime/core/ClassRegistration.h"

namespace vel {
namespace {
const ClassRegistration<ControlPanel, PopupExtension> registration("com.velmora.QuestV2.helpers::ControlPanel");
}

ControlPanel::ControlPanel(ClassRef graphicsClass, int frame) : PopupExtension(graphicsClass, frame)
{
    listen(ScreenEvent::SCREEN_LOAD, &ControlPanel::loaded);
    listen(ScreenEvent::SCREEN_UNLOAD, &ControlPanel::disable);
    listen(EngineEvent::DESTROY, &ControlPanel::disable);
}

void ControlPanel::loaded()
{
    // A load without an unload in between would otherwise record the controls twice.
    disable();
    enable();
}

void ControlPanel::arm(DisplayObject& control, std::function<void()> onTap, std::optional<ClassRef> pointerArt)
{
    if (auto* container = dynamic_cast<Container*>(&control)) {
        container->setButtonMode(true);
        container->setMouseChildren(false);
    }
    // Arming a control again replaces its tap action instead of adding a second one.
    control.removeEventListeners(*this, PointerEvent::CLICK.name);
    control.addEventListener(PointerEvent::CLICK, *this, std::move(onTap));
    if (pointerArt)
        Hover::bind(control, *pointerArt, *pointerArt);
    else
        bindHover(control);
    armed_.emplace_back(&control);
}

void ControlPanel::armOptional(std::string_view name, std::function<void()> onTap, std::optional<ClassRef> pointerArt)
{
    if (DisplayObject* control = getInner(name, {.optional = true}))
        arm(*control, std::move(onTap), pointerArt);
}

void ControlPanel::disarm(DisplayObject& control)
{
    if (auto* container = dynamic_cast<Container*>(&control))
        container->setButtonMode(false);
    control.removeEventListeners(*this);
    unbindHover(control);
    Hover::forceRefresh(control);
}

void ControlPanel::disable()
{
    // The list is emptied before the loop, so a repeated disable, as on unload and then destroy,
    // finds nothing to do.
    for (const auto& control : std::exchange(armed_, {}))
        disarm(*control);
}

} // namespace vel
