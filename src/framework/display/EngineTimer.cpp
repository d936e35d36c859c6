/*
 * Keeps a count of seconds together with its text, and moves it once a second while the timer
 * runs. A start value of 0 makes it count up and any other makes it count down, and alter keeps
 * count, text and field in step.
 */
#include "framework/display/EngineTimer.h"

#include <algorithm>
#include <limits>

namespace vel {
namespace {
std::string twoDigits(int number) { return (number < 10 ? "0" : "") + std::to_string(number); }
} // namespace

EngineTimer::EngineTimer(ClassRef graphicsClass, Options options)
    : GraphicsDesignExtension(graphicsClass), options_(std::move(options)),
      field_(graphicsClass ? &inner<TextField>("txt") : nullptr)
{
    reset();
    if (options_.autoStart)
        start();
}

std::string EngineTimer::timeFormat(int seconds, Format format, const std::string& delimiter)
{
    // A countdown of a whole minute starts on 60, not on 00.
    if (format == SECONDS)
        return twoDigits(seconds == 60 ? 60 : seconds % 60);
    // For 3725 seconds, HOURS gives "01:02:05" and MINUTES gives "02:05", without the hour.
    const std::string hours = format == HOURS ? twoDigits(seconds / 3600) + delimiter : "";
    return hours + twoDigits(seconds / 60 % 60) + delimiter + twoDigits(seconds % 60);
}

void EngineTimer::start()
{
    // The check keeps a second start from adding a second timer, which would count twice as fast.
    if (timer_ == TimerId{} && !destroyed_)
        timer_ = every(1s, *this, &EngineTimer::tick);
}

void EngineTimer::reset()
{
    seconds_ = options_.startSeconds;
    alter(0);
}

void EngineTimer::alter(int seconds)
{
    // The sum is made in 64 bits, so that a large step stops at the limit and does not overflow.
    seconds_ = static_cast<int>(
        std::clamp<std::int64_t>(std::int64_t{seconds_} + seconds, 0, std::numeric_limits<int>::max()));
    shown_ = timeFormat(seconds_, options_.format, options_.delimiter);
    if (field_)
        field_->setText(shown_);
}

void EngineTimer::tick()
{
    // A countdown from 3 sends this at 3, 2 and 1, and then TIMER_COMPLETE at 0.
    dispatchEvent(TIMER);
    alter(options_.startSeconds == 0 ? 1 : -1);
    if (seconds_ == 0) {
        // Stopping first leaves a listener free to reset and start the timer again.
        stop();
        dispatchEvent(TIMER_COMPLETE);
    }
}

void EngineTimer::destroy()
{
    stop();
    destroyed_ = true;
}

Value EngineTimer::getSavedState()
{
    Value state = GraphicsDesignExtension::getSavedState();
    state.set("_seconds", seconds_);
    return state;
}

void EngineTimer::loadSavedState(const Value& state)
{
    GraphicsDesignExtension::loadSavedState(state);
    seconds_ = std::max(0, state["_seconds"].asInt());
}

} // namespace vel
