/*
 * The "anim" clip plays from frame 1 on each load of the screen, with the engine disabled, and its
 * last frame leads on to nextScreen_. While watching_ is set, each tick is reported as
 * ENTER_FRAME, which also runs the functions registered for that frame. A pause clears playing_
 * but not watching_, so the reports go on while the clip stands still.
 */
#include "framework/display/CutScene.h"

#include "framework/display/Engine.h"
#include "runtime/core/ClassRegistration.h"
#include "runtime/core/Error.h"

namespace vel {
namespace {
const ClassRegistration<CutScene, Screen> registration("com.velmora.display::CutScene");
}

CutScene::CutScene(ClassRef graphicsClass, ClassRef nextScreen, bool showOnce)
    : Screen(graphicsClass), nextScreen_(nextScreen), showOnce_(showOnce), anim_(&inner<Clip>("anim"))
{
    listen(ScreenEvent::SCREEN_LOAD, &CutScene::loaded);
    listen(ScreenEvent::SCREEN_UNLOAD, &CutScene::unloaded);
}

void CutScene::loaded()
{
    disableEngine();
    Engine::resize();
    playCutscene(1);
}

void CutScene::unloaded()
{
    setWatching(false);
    // The view keeps the instance, which would otherwise go on building its panels for the rest of the game.
    anim_->stop();
    Engine::resize({}, 0ms);
}

void CutScene::pauseCutscene()
{
    anim_->stop();
    playing_ = false;
}

void CutScene::playCutscene(int frame)
{
    // Frame 0 means to go on from where the clip stands. On the last frame nothing is left to
    // play, so a scene that was paused there ends at once.
    if (frame == 0 && anim_->onLastFrame()) {
        finished();
        return;
    }
    setWatching(true);
    anim_->gotoAndPlay(frame == 0 ? anim_->currentFrame() : frame);
    playing_ = true;
}

void CutScene::setWatching(bool watching)
{
    watching_ = watching;
    if (watching)
        frameTicks().addEventListener(Event::TICK, *this, &CutScene::checkFrame);
    else
        frameTicks().removeEventListener(Event::TICK, *this, &CutScene::checkFrame);
}

void CutScene::checkFrame()
{
    if (!watching_)
        return;
    // Reported first, so that a listener that pauses on the last frame keeps the cut-scene from ending.
    dispatchEvent(CutSceneEvent::ENTER_FRAME, {.frame = anim_->currentFrame()});
    // Both flags are read after the report, because its listeners may have paused, unloaded or
    // destroyed the scene.
    if (playing_ && watching_ && anim_->onLastFrame())
        finished();
}

void CutScene::finished()
{
    // Comes first, so that further ticks on the last frame do not end the scene a second time.
    setWatching(false);
    enableEngine();
    switchToOther(nextScreen_);
}

void CutScene::removeInnerGraphics(std::string_view name)
{
    if (DisplayObject* child = getAnimInner(name))
        child->removeFromParent();
}

void CutScene::alterInnerGraphics(std::string_view name, const Frame& frame)
{
    // A name that is not found, or a child that is not a Clip, is passed over.
    if (auto* child = dynamic_cast<Clip*>(getAnimInner(name)))
        child->gotoAndStop(frame);
}

int CutScene::funcOnFrame(int frame, std::function<void()> function)
{
    listen(CutSceneEvent::ENTER_FRAME, &CutScene::runFrameFunctions);
    // One counter serves all frames, so an id is not used twice: a first function on frame 10 gets
    // 1, and the next, on frame 25, gets 2.
    frameFunctions_[frame][++frameFunctionsMade_] = std::move(function);
    return frameFunctionsMade_;
}

void CutScene::funcOnFrameRemove(int frame, int id)
{
    if (frameFunctionsMade_ == 0)
        throw Error("No frame functions");
    const auto found = frameFunctions_.find(frame);
    if (found == frameFunctions_.end())
        throw Error("No functions for this frame");
    // An unknown id is ignored, whereas a frame without functions throws above.
    found->second.erase(id);
    if (found->second.empty())
        frameFunctions_.erase(found);
}

void CutScene::runFrameFunctions(const CutSceneEvent& event)
{
    // Taken out of the map before they run, so each function runs once and may add or remove
    // others without disturbing the loop. One that is added for this same frame waits until the
    // frame is reported again.
    if (const auto due = frameFunctions_.extract(event.frame)) {
        for (const auto& entry : due.mapped())
            entry.second();
    }
}

void CutScene::destroy(bool silent)
{
    // If these two listeners stayed, a later load of the screen would start the destroyed scene
    // again.
    removeEventListener(ScreenEvent::SCREEN_LOAD, *this, &CutScene::loaded);
    removeEventListener(ScreenEvent::SCREEN_UNLOAD, *this, &CutScene::unloaded);
    setWatching(false);
    playing_ = false;
    if (!silent)
        dispatchEvent(EngineEvent::DESTROY, {.initiatingObject = this});
}

Value CutScene::getSavedState()
{
    Value state = Screen::getSavedState();
    state.set("animCurrentFrame", anim_->currentFrame());
    state.set("isPlaying", playing_);
    return state;
}

} // namespace vel
