#pragma once

#include "runtime/events/Handler.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>

namespace vel {

class EventDispatcher;

using Milliseconds = std::chrono::duration<double, std::milli>;
using namespace std::chrono_literals;

/// Names a timer for `cancelTimer`. The default names none.
enum class TimerId : std::uint64_t {};

/// The timers of a Runtime. Those due at the same moment fire in the order they were made.
class Timers {
public:
    struct Timer {
        Weak<Object> owner;
        std::function<void()> action;
        std::optional<Milliseconds> interval;
    };

    TimerId add(Milliseconds due, Timer timer);
    void cancel(TimerId id);
    std::optional<Milliseconds> nextDue() const;
    /// Fires the earliest timer, unless its owner has gone.
    void fireNext(Milliseconds now);

private:
    std::map<std::pair<Milliseconds, TimerId>, Timer> pending_;
    std::uint64_t made_ = 0;
};

TimerId startTimer(Milliseconds delay, Timers::Timer timer);
void cancelTimer(TimerId id);

/// Runs a method of `owner`, or a lambda, in a turn of its own after the delay; 0ms is the next turn.
/// The timer does not keep `owner` alive, and dies with it.
template <class Owner, class Callable>
TimerId after(Milliseconds delay, Owner& owner, Callable action)
{
    return startTimer(delay, {&owner, [&owner, action] { callHandler(&owner, action); }});
}

/// For static services: a timer without an owner.
inline TimerId after(Milliseconds delay, std::function<void()> action)
{
    return startTimer(delay, {.action = std::move(action)});
}

/// Like `after`, again and again until it is cancelled.
template <class Owner, class Callable>
TimerId every(Milliseconds interval, Owner& owner, Callable action)
{
    return startTimer(interval, {&owner, [&owner, action] { callHandler(&owner, action); }, interval});
}

/// Sends Event::TICK 24 times a second.
EventDispatcher& frameTicks();

} // namespace vel
