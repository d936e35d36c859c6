/*
 * Lets a pop-up control the close button of the layer that holds it, and manage its mirror. The
 * button belongs to the layer, so it is looked up through the parent each time, and changes to it
 * are put off to the next turn.
 */
#include "framework/QuestV2/PopupExtension.h"

#include "framework/QuestV2/PopupScreen.h"
#include "framework/display/Hover.h"
#include "runtime/core/ClassRegistration.h"
#include "runtime/core/Error.h"

namespace vel {
namespace {

const ClassRegistration<PopupExtension, InteractiveScreen> registration("com.velmora.QuestV2::PopupExtension");

void swallow(PointerEvent& tap) { tap.stop(); }

} // namespace

PopupScreen* PopupExtension::layer() const { return dynamic_cast<PopupScreen*>(parent()); }

// isPopup has to come first, as layer() is null outside the pop-up layer.
DisplayObject* PopupExtension::closebtn() const { return isPopup() ? layer()->closebtn() : nullptr; }

// A subclass whose state is to be mirrored must override this; the base has nothing to give.
MirrorData PopupExtension::getMirrorData() const
{
    throw Error("No 'getMirrorData()' function implemented for popup: '" + text() + "'");
}

void PopupExtension::setCloseButtonEnabled(bool enabled)
{
    if (!isPopup())
        return;
    delay([this, enabled] {
        // Looked up again because the pop-up may have left the layer since the call; then closebtn
        // gives null and nothing is changed.
        DisplayObject* const button = closebtn();
        if (!button)
            return;
        if (auto* container = dynamic_cast<Container*>(button))
            container->setButtonMode(enabled);
        if (enabled) {
            layer()->enableClosehover();
            button->removeEventListener(PointerEvent::CLICK, &swallow);
        } else {
            layer()->disableClosehover();
            // The raised priority is meant to let swallow stop the tap ahead of the button's
            // ordinary listeners. Enabling removes the same function.
            button->addEventListener(PointerEvent::CLICK, &swallow, {.priority = 1});
        }
    });
}

void PopupExtension::setCloseButtonVisible(bool visible)
{
    if (!isPopup())
        return;
    delay([this, visible] {
        if (DisplayObject* button = closebtn())
            button->setVisible(visible);
    });
}

void PopupExtension::bindHover(DisplayObject& control)
{
    Hover::bind(control, PopupScreen::buttonHover(), PopupScreen::buttonHover());
}

void PopupExtension::unbindHover(DisplayObject& control) { Hover::unbind(control); }

void PopupExtension::mirrorOff()
{
    mirrorScreen_ = {};
    invokeCurrentScreen("removeMirror", Arguments::of(type(), true));
}

} // namespace vel
