/*
 * Timers wait in a map sorted by due time and then by id, so its first entry fires next. Ids start
 * at 1, leaving the default to name none. fireNext needs at least one waiting timer.
 */
#include "runtime/time/Timers.h"

#include "runtime/Runtime.h"

namespace vel {

TimerId Timers::add(Milliseconds due, Timer timer)
{
    const TimerId id{++made_};
    pending_.emplace(std::pair(due, id), std::move(timer));
    return id;
}

void Timers::cancel(TimerId id)
{
    std::erase_if(pending_, [id](const auto& entry) { return entry.first.second == id; });
}

std::optional<Milliseconds> Timers::nextDue() const
{
    return pending_.empty() ? std::nullopt : std::optional(pending_.begin()->first.first);
}

void Timers::fireNext(Milliseconds now)
{
    const auto entry = pending_.extract(pending_.begin());
    const auto [due, id] = entry.key();
    const Timer& timer = entry.mapped();
    if (timer.owner.expired())
        return;
    // After a stall a repeating timer goes on from now; it does not fire in a burst.
    if (timer.interval) {
        const Milliseconds next = due + *timer.interval;
        // Under the same id and before the action, which can therefore cancel it. With an interval
        // of 100, due at 1000 and fired at 1250, it is next due at 1350.
        pending_.emplace(std::pair(next > now ? next : now + *timer.interval, id), timer);
    }
    timer.action();
}

TimerId startTimer(Milliseconds delay, Timers::Timer timer)
{
    return Runtime::current().timers().add(host().now() + delay, std::move(timer));
}

void cancelTimer(TimerId id) { Runtime::current().timers().cancel(id); }

EventDispatcher& frameTicks() { return Runtime::current().ticks(); }

} // namespace vel
