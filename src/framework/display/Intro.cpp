/*
 * Plays an animation by checking its frame on each tick, and reports its end through finish, which
 * the optional skip button also calls.
 */
#include "framework/display/Intro.h"

#include "runtime/core/ClassRegistration.h"
#include "runtime/time/Timers.h"

namespace vel {
namespace {
const ClassRegistration<Intro, GraphicsDesignExtension> registration("com.velmora.display::Intro");
}

Intro::Intro(ClassRef graphicsClass, ClassRef skipButtonClass, Point location, Point scale)
    : GraphicsDesignExtension(graphicsClass), animation_(isClip() ? static_cast<Clip*>(raw()) : &inner<Clip>("anim"))
{
    setScaleX(scale.x);
    setScaleY(scale.y);
    setPosition(location);
    // Without a button class only the last frame ends the animation.
    if (skipButtonClass) {
        const auto skip = make<GraphicsDesignExtension>(skipButtonClass);
        skip->setButtonMode(true);
        skip->addEventListener(PointerEvent::CLICK, *this, &Intro::finish);
        addChild(skip);
    }
    frameTicks().addEventListener(Event::TICK, *this, &Intro::checkFrame);
}

void Intro::checkFrame()
{
    if (animation_->onLastFrame())
        finish();
}

void Intro::finish()
{
    // The skip button keeps its listener after the end, so a late click can arrive here; the flag
    // lets DESTROY go out only once.
    if (std::exchange(finished_, true))
        return;
    frameTicks().removeEventListeners(*this);
    animation_->stop();
    dispatchEvent(EngineEvent::DESTROY);
}

} // namespace vel
