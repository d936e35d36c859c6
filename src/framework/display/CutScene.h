#pragma once

#include "framework/display/Screen.h"
#include "framework/display/events/CutSceneEvent.h"

#include <map>

namespace vel {

/// A screen that plays its art's "anim" once with input off, and then switches to its next screen.
/// The view builds a new one for every visit, also when a game saved during it is restored.
class CutScene : public Screen {
public:
    CutScene(ClassRef graphicsClass, ClassRef nextScreen, bool showOnce = false);
    static Ref<CutScene> create(ClassRef graphicsClass, ClassRef nextScreen, bool showOnce = false)
    {
        return make<CutScene>(graphicsClass, nextScreen, showOnce);
    }

    ClassRef graphicsClass() const { return graphicsDesignClass(); }
    ClassRef nextScreen() const { return nextScreen_; }
    /// From its second visit on, the view goes straight to the next screen.
    bool showOnce() const { return showOnce_; }
    bool isPlaying() const { return playing_; }

    void destroy(bool silent = false) override;
    InputLock inputLock() const override { return watching_ ? InputLock::Animation : InputLock::None; }
    Value getSavedState() override;

protected:
    /// Frames go on being reported, but it does not end.
    void pauseCutscene();
    /// From that frame, or from where it stands; standing on its last frame, it ends at once.
    void playCutscene(int frame = 0);
    void switchToOther(ClassRef screen) { bubbleEvent({ScreenEvent::SWITCH_SCREEN, {.screen = screen}}); }

    // Children of "anim". One that is not there is left alone.
    DisplayObject* getAnimInner(std::string_view name) const { return anim_->getChildByName(name); }
    void removeInnerGraphics(std::string_view name);
    void alterInnerGraphics(std::string_view name, const Frame& frame);

    /// Runs the function once, when that frame is next reported. Returns what `funcOnFrameRemove` takes.
    int funcOnFrame(int frame, std::function<void()> function);
    void funcOnFrameRemove(int frame, int id);

private:
    void loaded();
    void unloaded();
    void setWatching(bool watching);
    void checkFrame();
    void runFrameFunctions(const CutSceneEvent& event);
    void finished();

    ClassRef nextScreen_;
    bool showOnce_;
    Ref<Clip> anim_;
    bool playing_ = false;
    bool watching_ = false;
    std::map<int, std::map<int, std::function<void()>>> frameFunctions_;
    int frameFunctionsMade_ = 0;
};

} // namespace vel
