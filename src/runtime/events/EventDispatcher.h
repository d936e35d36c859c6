#pragma once

#include "runtime/events/Event.h"
#include "runtime/events/Handler.h"

#include <vector>

namespace vel {

struct ListenOptions {
    /// Higher runs first; equal ones run in the order of arming.
    int priority = 0;
    /// Disarmed just before it first runs.
    bool once = false;
};

/// A source of events. Dispatch is synchronous, over the listeners present when it began.
///
/// A handler is a method of its owner or a lambda, and takes the event or nothing. A listener never keeps its owner
/// alive and never runs after it has gone. Arming the same method of the same owner twice has no further effect.
class EventDispatcher : public Object {
public:
    template <class E, class Owner, class Callable>
    requires std::derived_from<Owner, Object>
    void addEventListener(EventType<E> type, Owner& owner, Callable handler, ListenOptions options = {})
    {
        arm(type, &owner, std::move(handler), options);
    }

    /// For static services and tests: a listener without an owner lives as long as its dispatcher.
    template <class E, class Callable>
    void addEventListener(EventType<E> type, Callable handler, ListenOptions options = {})
    {
        arm(type, static_cast<Object*>(nullptr), std::move(handler), options);
    }

    template <class E, class Method>
    void removeEventListener(EventType<E> type, Object& owner, Method handler)
    {
        disarm(type.name, HandlerId(&owner, handler));
    }

    template <class E, class... Payload>
    void removeEventListener(EventType<E> type, void (*handler)(Payload...))
    {
        disarm(type.name, HandlerId(nullptr, handler));
    }

    /// Disarms all that `owner` has armed here, or all of one type; the way to disarm a lambda.
    void removeEventListeners(const Object& owner, std::string_view type = {});
    bool hasEventListener(std::string_view type) const;

    /// Returns the event as the listeners left it.
    template <class E>
    E dispatchEvent(EventType<E> type, typename EventType<E>::Record event = {})
    {
        event.type = type.name;
        event.target = this;
        event.stopped = false;
        deliver(event);
        return event;
    }

    /// Sends a copy of a received event from this dispatcher.
    template <class E>
    void redispatch(const E& event)
    {
        dispatchEvent(EventType<E>{event.type}, event);
    }

protected:
    /// Arms one of this object's own methods on itself.
    template <class E, class Self, class... Payload>
    void listen(EventType<E> type, void (Self::*handler)(Payload...), ListenOptions options = {})
    {
        addEventListener(type, static_cast<Self&>(*this), handler, options);
    }

    /// Runs this object's listeners for an event whose type and target are set.
    void deliver(Event& event);

private:
    struct Listener {
        std::string_view type;
        HandlerId id;
        ListenOptions options;
        std::function<void(Event&)> call;
        bool spent = false;
    };

    template <class E, class Owner, class Callable>
    void arm(EventType<E> type, Owner* owner, Callable handler, ListenOptions options)
    {
        HandlerId id(owner, handler);
        insert({type.name, std::move(id), options, [owner, handler = std::move(handler)](Event& event) {
                    callHandler(owner, handler, static_cast<E&>(event));
                }});
    }
    void insert(Listener listener);
    void disarm(std::string_view type, const HandlerId& id);

    std::vector<std::shared_ptr<Listener>> listeners_;
};

/// An event of any type, kept to be dispatched later.
class AnyEvent {
public:
    AnyEvent() = default;

    template <class E>
    AnyEvent(EventType<E> type, typename EventType<E>::Record event = {})
    {
        event.type = type.name;
        *this = AnyEvent(event);
    }

    template <std::derived_from<Event> E>
    AnyEvent(const E& event)
        : event_(event),
          send_([](EventDispatcher& from, const std::any& kept) { from.redispatch(std::any_cast<E>(kept)); })
    {}

    explicit operator bool() const { return send_ != nullptr; }

    /// The payload when the event is exactly an E, else null.
    template <class E>
    E* as()
    {
        return std::any_cast<E>(&event_);
    }

    void dispatchFrom(EventDispatcher& from) const { send_(from, event_); }

private:
    std::any event_;
    void (*send_)(EventDispatcher&, const std::any&) = nullptr;
};

} // namespace vel
