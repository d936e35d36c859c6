#pragma once

#include "framework/display/Screen.h"

#include <map>

namespace vel {

struct LoadOptions {
    /// The screen is constructed with this art, and cached under it.
    ClassRef graphicsClass;
    /// It does not become the static current screen.
    bool asPopup = false;
    LoadData data;
};

/// Shows one screen at a time, and keeps every screen that it has shown until it is destroyed.
///
/// A switch from A to B sends SCREEN_UNLOAD from A and from the view, then SCREEN_LOAD (or CUTSCENE_LOAD) and
/// SCREEN_ADDED from the view, and last SCREEN_LOAD from B.
class View : public Container {
public:
    View();

    /// A class that is no screen is shown as a bare picture. Loading what is shown, screen or picture, does nothing.
    void loadScreen(ClassRef screenClass, LoadOptions options = {});
    /// The cached screen of that class, constructed but not loaded when there is none.
    Screen& getScreen(ClassRef screenClass);
    void unloadScreen(ClassRef nextScreen = {});
    void destroy();

    virtual Value getSavedState();
    /// Runs from the screen that is shown: every saved screen is loaded once and then given its state.
    virtual void loadSavedState(const Value& state);

    /// The screen that this view shows or showed last, or null.
    Screen* shownScreen() const { return shown_.get(); }
    double screenWidth() const { return shown_ ? shown_->width() : 0; }
    double screenHeight() const { return shown_ ? shown_->height() : 0; }
    const std::map<ClassRef, Ref<Screen>>& getAllScreens() const { return screens_; }

    /// The screen of the main view, also while a pop-up is open; null before the first load.
    static Screen* currentScreen();
    static ClassRef currentScreenClass();
    /// The size of the first view of the process.
    static Point getSize();

    /// Half of the scene's height that does not fit on the display, in pixels.
    static inline double resizeViewOffset = 0;
    /// Design units to a pixel.
    static inline Point resizeViewRatio{1, 1};

protected:
    /// Whether its screens can become the static current screen.
    virtual bool isMainView() const { return true; }

    /// Relays an event of the shown screen.
    template <class E>
    void bubbleEvent(const E& event)
    {
        E relayed = event;
        if constexpr (std::is_same_v<E, EngineEvent>)
            relayed.initiatingObject = this;
        redispatch(relayed);
    }

private:
    bool isShowing() const { return shown_ && shown_->stage(); }
    /// Null when it is to be shown only once, and has been; `screenClass` is then the screen that follows it.
    Ref<Screen> beginCutScene(ClassRef& screenClass);
    Ref<Screen> cachedScreen(ClassRef screenClass, ClassRef graphicsClass);
    void armRelays(Screen& screen);
    void switchScreen(const ScreenEvent& event);
    void invoke(const EngineEvent& event);

    std::map<ClassRef, Ref<Screen>> screens_;
    Ref<Screen> shown_;
    ClassRef shownKey_;
};

} // namespace vel
