#pragma once

#include "framework/QuestV2/InteractiveScreen.h"
#include "runtime/time/Timers.h"

namespace vel {

class PopupScreen;

/// The base of pop-ups that have code of their own.
class PopupExtension : public InteractiveScreen {
public:
    using InteractiveScreen::InteractiveScreen;

    /// Whether it is in the pop-up layer now.
    bool isPopup() const override { return layer() != nullptr; }
    /// The layer's close button; null unless it is in the layer.
    DisplayObject* closebtn() const;

    /// The screen that shows its state whenever it closes, or none.
    ClassRef mirrorScreen() const { return mirrorScreen_; }
    virtual MirrorData getMirrorData() const;

protected:
    // These act on the next turn, and only on a pop-up that is in the layer.
    void disableCloseButton() { setCloseButtonEnabled(false); }
    void enableCloseButton() { setCloseButtonEnabled(true); }
    void hideCloseButton() { setCloseButtonVisible(false); }
    void showCloseButton() { setCloseButtonVisible(true); }

    template <class Callable>
    TimerId delay(Callable function, Milliseconds wait = 0ms)
    {
        return after(wait, *this, function);
    }

    /// The layer's pointer art for the controls of puzzles.
    static void bindHover(DisplayObject& control);
    static void unbindHover(DisplayObject& control);

    void mirrorOn(ClassRef screen) { mirrorScreen_ = screen; }
    /// Also takes the mirror off the main view's screen.
    void mirrorOff();

private:
    PopupScreen* layer() const;
    void setCloseButtonEnabled(bool enabled);
    void setCloseButtonVisible(bool visible);

    ClassRef mirrorScreen_;
};

} // namespace vel
