/*
 * Keeps one list of listeners, ordered by priority when they are armed, and runs those of an
 * event's type synchronously. Delivery works on its own copy of the matching entries, so handlers
 * may arm and disarm listeners meanwhile.
 */
#include "runtime/events/EventDispatcher.h"

#include <algorithm>

namespace vel {

void EventDispatcher::insert(Listener listener)
{
    // Listeners whose owner has gone are swept out here, not when the owner dies, so every other
    // reader must check for expiry itself.
    std::erase_if(listeners_, [](const auto& armed) { return armed->id.expired(); });
    const auto isSame = [&](const auto& armed) {
        return armed->type == listener.type && armed->id.sameAs(listener.id);
    };
    if (std::ranges::any_of(listeners_, isSame))
        return;
    // Inserting before the first lower priority keeps equal ones in arming order: a new 3 among 5,
    // 3, 0 lands just before the 0.
    const auto firstLower = std::ranges::find_if(
        listeners_, [&](const auto& armed) { return armed->options.priority < listener.options.priority; });
    listeners_.insert(firstLower, std::make_shared<Listener>(std::move(listener)));
}

void EventDispatcher::disarm(std::string_view type, const HandlerId& id)
{
    std::erase_if(listeners_, [&](const auto& armed) { return armed->type == type && armed->id.sameAs(id); });
}

void EventDispatcher::removeEventListeners(const Object& owner, std::string_view type)
{
    std::erase_if(listeners_,
                  [&](const auto& armed) { return armed->id.ownedBy(owner) && (type.empty() || armed->type == type); });
}

bool EventDispatcher::hasEventListener(std::string_view type) const
{
    return std::ranges::any_of(listeners_,
                               [&](const auto& armed) { return armed->type == type && !armed->id.expired(); });
}

void EventDispatcher::deliver(Event& event)
{
    std::vector<std::shared_ptr<Listener>> present;
    for (const auto& armed : listeners_) {
        if (armed->type == event.type)
            present.push_back(armed);
    }
    for (const auto& listener : present) {
        if (event.stopped)
            return;
        if (listener->spent || listener->id.expired())
            continue;
        // Marked and removed before the call, because the handler may dispatch the same type
        // again; the mark also stops an outer delivery that still holds this listener in its copy.
        if (listener->options.once) {
            listener->spent = true;
            std::erase(listeners_, listener);
        }
        event.currentTarget = this;
        listener->call(event);
    }
}

} // namespace vel
