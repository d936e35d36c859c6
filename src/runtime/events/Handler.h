#pragma once

#include "runtime/core/Object.h"

#include <functional>
#include <string>
#include <type_traits>

namespace vel {

/// Who a handler belongs to and which one it is, so that it can be armed only once and disarmed again.
/// Methods and plain functions have an identity; a lambda has none and equals no other handler.
class HandlerId {
public:
    template <class Callable>
    HandlerId(Object* owner, const Callable& callable) : owner_(owner)
    {
        if constexpr (std::is_member_function_pointer_v<Callable> || std::is_pointer_v<Callable>)
            identity_.assign(reinterpret_cast<const char*>(&callable), sizeof callable);
    }

    bool sameAs(const HandlerId& other) const
    {
        return !identity_.empty() && identity_ == other.identity_ && !expired() && owner_.get() == other.owner_.get();
    }
    bool ownedBy(const Object& owner) const { return owner_.get() == &owner; }
    bool expired() const { return owner_.expired(); }

private:
    Weak<Object> owner_;
    std::string identity_;
};

/// Calls a method of `owner`, or a lambda or function, with the payload if it takes one.
template <class Owner, class Callable, class... Payload>
void callHandler([[maybe_unused]] Owner* owner, const Callable& callable, [[maybe_unused]] Payload&... payload)
{
    if constexpr (std::is_member_function_pointer_v<Callable>) {
        if constexpr (std::is_invocable_v<Callable, Owner*, Payload&...>)
            (owner->*callable)(payload...);
        else
            (owner->*callable)();
    } else if constexpr (std::is_invocable_v<Callable, Payload&...>) {
        callable(payload...);
    } else {
        callable();
    }
}

} // namespace vel
