/*
 * Changes one property of a display object over time. start records the present value and moment
 * in one shared Tweener, and at each tick advance works the value out anew from these, so a late
 * tick loses nothing. Finished tweens land exactly on their target.
 */
#include "runtime/time/Tweener.h"

#include "runtime/Runtime.h"

#include <algorithm>

namespace vel {
namespace {

double eased(Ease ease, double progress)
{
    constexpr double kOvershoot = 1.70158;
    const double left = progress - 1;
    // At half time QuadOut gives 1 - 0.25 = 0.75, and BackOut about 1.09, past the target before
    // it settles on 1.
    return ease == Ease::BackOut ? left * left * ((kOvershoot + 1) * left + kOvershoot) + 1 : 1 - left * left;
}

double read(const DisplayObject& object, Tween::Property property)
{
    if (property == Tween::Property::Alpha)
        return object.alpha();
    return property == Tween::Property::X ? object.x() : object.y();
}

void write(DisplayObject& object, Tween::Property property, double value)
{
    if (property == Tween::Property::Alpha)
        object.setAlpha(value);
    else if (property == Tween::Property::X)
        object.setX(value);
    else
        object.setY(value);
}

} // namespace

void Tweener::start(DisplayObject& object, Tween tween)
{
    static const Ref<Tweener> tweener = make<Tweener>();
    std::erase_if(tweener->running_, [&](const Running& other) {
        return other.object.get() == &object && other.tween.property == tween.property;
    });
    const double from = read(object, tween.property);
    tweener->running_.push_back({&object, std::move(tween), from, host().now()});
    frameTicks().addEventListener(Event::TICK, *tweener, &Tweener::advance);
}

void Tweener::advance()
{
    const Milliseconds now = host().now();
    // Run only after the sweep, since an ending may start a tween and so change running_.
    std::vector<std::function<void()>> endings;
    std::erase_if(running_, [&](const Running& running) {
        if (!running.object)
            return true;
        const Tween& tween = running.tween;
        // A duration of 0 has ended at once, so the division below never sees it.
        const bool ended = now - running.began >= tween.duration;
        const double part = ended ? 1 : eased(tween.ease, (now - running.began) / tween.duration);
        write(*running.object.get(), tween.property,
              ended ? tween.to : running.from + (tween.to - running.from) * part);
        if (ended && tween.onEnd)
            endings.push_back(tween.onEnd);
        return ended;
    });
    // Before the endings, or the listener of a tween they start would be removed too.
    if (running_.empty())
        frameTicks().removeEventListeners(*this);
    for (const auto& ending : endings)
        ending();
}

} // namespace vel
