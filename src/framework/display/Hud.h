#pragma once

#include "framework/display/events/EngineEvent.h"
#include "framework/utils/GraphicsDesignExtension.h"

namespace vel {

/// The layer above the scene: a button, "openbtn", and one panel at a time.
///
/// A panel is any display object that sends EngineEvent::DESTROY when it is finished. A class as its result opens that
/// panel next; EXIT makes the HUD send END_GAME; anything else closes it, and the HUD sends DESTROY with
/// CLOSED_SETTINGS.
class Hud : public GraphicsDesignExtension {
public:
    static constexpr std::string_view CLOSED_SETTINGS = "com.velmora.display.Hud.CLOSED_SETTINGS";

    Hud(ClassRef graphicsClass, ClassRef settingsClass);
    virtual void destroy();

    /// The HUD constructed last, or null.
    static Hud* reference();
    /// Opens that panel, or the default one, and shows the HUD. Does nothing without a HUD.
    static void createSettings(ClassRef panelClass = {});
    static void hide() { alterVisibility(false); }
    static void show() { alterVisibility(true); }
    /// Called after every rescale. It waits one turn for a HUD that is about to be made.
    static void resize(double screenHeight, double offset);

protected:
    virtual void openPanel(ClassRef panelClass);
    /// Scales the HUD so that it works in the scene's design units.
    virtual void layOut(double screenHeight, double offset);
    DisplayObject& openButton() const { return *openButton_; }
    void setHover(ClassRef pointerClass);
    static void alterVisibility(bool visible, DisplayObject* object = nullptr);

private:
    void openDefaultPanel() { openPanel({}); }
    void panelClosed(const EngineEvent& event);

    Ref<DisplayObject> openButton_;
    ClassRef settingsClass_;
    ClassRef pointerClass_;
};

} // namespace vel
