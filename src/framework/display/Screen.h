#pragma once

#include "framework/display/events/EngineEvent.h"
#include "framework/display/events/ScreenEvent.h"
#include "framework/utils/GraphicsDesignExtension.h"

namespace vel {

/// Why a screen has the scene's input switched off.
enum class InputLock { None, Animation, Dialogue };

/// One place, map, pop-up or cut-scene of a View. It builds its content on its own ScreenEvent::CREATE.
class Screen : public GraphicsDesignExtension {
public:
    explicit Screen(ClassRef graphicsClass = {});

    /// Called by the view when it shows a screen that it had cached, and when it has unloaded one.
    virtual void addListeners() {}
    virtual void removeListeners() {}
    /// Frees the content. Unless silent, a screen that has any sends EngineEvent::DESTROY.
    virtual void destroy(bool /*silent*/ = false) {}

    /// The class that the view loaded it as: Screen itself for a bare picture.
    ClassRef screenClass() const { return screenClass_; }
    void setScreenClass(ClassRef screenClass) { screenClass_ = screenClass; }
    virtual bool isPopup() const { return isPopup_; }
    void setPopup(bool popup) { isPopup_ = popup; }
    /// Its design size, known from its first load on.
    Point originalSize() const { return originalSize_; }
    virtual InputLock inputLock() const { return InputLock::None; }

    void disableEngine(bool useHandCursor = false);
    void enableEngine();
    /// Every request to the view goes out through here.
    virtual void bubbleEvent(AnyEvent event) { event.dispatchFrom(*this); }

    /// Calls a published method of the main view's screen, also from a pop-up.
    static void invokeCurrentScreen(std::string_view method, const Arguments& arguments = {});
    /// Shows another screen for a moment, calls its published method and comes back, both as invoking loads.
    void invokeAnotherScreen(ClassRef screen, std::string method, Arguments arguments = {});

protected:
    /// Puts restored children back at their saved depth, on the next turn.
    void zIndexReorder();

private:
    void firstLoad();

    ClassRef screenClass_;
    Point originalSize_;
    bool isPopup_ = false;
};

} // namespace vel
