/*
 * Ties published methods to objects and calls them: a method found by name on the object's class
 * is copied, given a weak link to that object, and runs only while the object has not been freed.
 */
#include "runtime/core/Function.h"

#include "runtime/core/Error.h"

namespace vel {

void Arguments::refuse(std::size_t index)
{
    throw Error("Argument " + std::to_string(index + 1) + " of the call is missing or of the wrong type");
}

Function Function::boundTo(Object& owner) const
{
    Function bound = *this;
    // An owner that was freed still counts, so a function left without its object stays silent
    // instead of moving to a new one.
    if (!owner_ && !owner_.expired())
        bound.owner_ = &owner;
    return bound;
}

void Function::operator()(const Arguments& arguments) const
{
    // Called through a copy, since the call may replace the very function that is running.
    if (const Body body = body_; body && !owner_.expired())
        body(owner_.get(), arguments);
}

Function findMethod(Object& object, std::string_view name)
{
    const Function* method = object.type().method(name);
    return method ? method->boundTo(object) : Function();
}

Function publishedMethod(Object& object, std::string_view name)
{
    Function method = findMethod(object, name);
    if (!method)
        throw Error(object.text() + " publishes no method '" + std::string(name) + "'");
    return method;
}

} // namespace vel
