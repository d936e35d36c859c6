/*
 * Turns the different forms of a callback into something to call, or into a reference that can be
 * saved. Both paths first test for emptiness, so a callback that holds nothing gives an empty
 * result instead of an error.
 */
#include "framework/utils/Callback.h"

#include "runtime/core/Error.h"

namespace vel {

Callback::operator bool() const
{
    // An empty name counts as nothing, so resolve returns an empty function for it and does not
    // throw.
    if (name())
        return !name()->empty();
    return reference() ? static_cast<bool>(*reference()) : static_cast<bool>(std::get<Function>(value_));
}

Function Callback::resolve(Object* screen) const
{
    if (!*this)
        return {};
    if (reference())
        return FunctionReference::reconstructFunctionReference(*reference());
    if (const auto* function = std::get_if<Function>(&value_))
        return screen ? function->boundTo(*screen) : *function;
    // A name needs a screen to be looked up in; without one the function stays empty and the error
    // below follows.
    Function method = screen ? findMethod(*screen, *name()) : Function();
    if (!method)
        throw Error("Can't find function '" + *name() + "' inside " + FunctionReference::createKey(screen) +
                    ", make sure function exists and PUBLIC");
    return method;
}

FunctionReference Callback::registered(Object* screen, const std::string& keyStem, const std::string& anonymous) const
{
    if (reference() || !*this)
        return reference() ? *reference() : FunctionReference();
    return FunctionReference::createFunctionReference(
        FunctionReference::createKey(keyStem, name() ? *name() : anonymous), resolve(screen));
}

} // namespace vel
