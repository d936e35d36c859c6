#pragma once

#include "runtime/events/EventDispatcher.h"

namespace vel {

/// The events of a static service. The arguments are those of EventDispatcher; before the service's `init` the calls
/// are ignored, and a second `init` drops every listener.
template <class Service>
class StaticDispatcher {
public:
    template <class... Parameters>
    static void addEventListener(Parameters&&... parameters)
    {
        if (dispatcher_)
            dispatcher_->addEventListener(std::forward<Parameters>(parameters)...);
    }

    template <class... Parameters>
    static void removeEventListener(Parameters&&... parameters)
    {
        if (dispatcher_)
            dispatcher_->removeEventListener(std::forward<Parameters>(parameters)...);
    }

protected:
    static EventDispatcher& renewDispatcher() { return *(dispatcher_ = make<EventDispatcher>()); }

private:
    static inline Ref<EventDispatcher> dispatcher_;
};

} // namespace vel
