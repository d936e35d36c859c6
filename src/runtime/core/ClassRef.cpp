/*
 * Holds the process-wide registry of classes and the lookups that handles make in it. A class
 * first gets a slot, which is then filled and entered by name; registerClass does both at once. A
 * ClassRef is a pointer to such a slot, or null. Methods are searched for up the chain of bases,
 * and instances are made by the factory of the class itself.
 */
#include "runtime/core/ClassRef.h"

#include "runtime/core/ClassRegistration.h"
#include "runtime/core/Error.h"

#include <deque>

namespace vel {
namespace {

struct Registry {
    // A deque, because adding at its end never moves the existing elements, to which handles and
    // the name table point.
    std::deque<ClassInfo> classes;
    std::map<std::string, const ClassInfo*, std::less<>> byName;
};

// Never destroyed, since handles outlive every other static.
Registry& registry()
{
    static auto* const instance = new Registry;
    return *instance;
}

const bool objectIsRegistered = [] {
    detail::fillClassInfo(detail::classInfoOf<Object>(), {.qualifiedName = "Object"});
    return true;
}();

} // namespace

ClassInfo* detail::newClassInfo()
{
    // Until it is filled, the slot is not in the name table, so find() cannot return it. Filling
    // it in place lets handles taken earlier see the finished class.
    return &registry().classes.emplace_back(ClassInfo{.qualifiedName = "Unregistered"});
}

void detail::fillClassInfo(ClassInfo* slot, ClassInfo info)
{
    // The name is claimed before the slot is written, so a duplicate throws and leaves both the
    // slot and the class registered first as they were.
    if (!registry().byName.emplace(info.qualifiedName, slot).second)
        throw Error("The class '" + info.qualifiedName + "' is registered twice");
    *slot = std::move(info);
}

void detail::refuseConstruction(ClassRef type, ClassRef graphicsClass)
{
    throw Error(type.text() + " cannot be constructed " +
                (graphicsClass ? "from a graphics class" : "without arguments"));
}

ClassRef registerClass(ClassInfo info)
{
    ClassInfo* const slot = detail::newClassInfo();
    detail::fillClassInfo(slot, std::move(info));
    return ClassRef(slot);
}

ClassRef ClassRef::find(std::string_view qualifiedName)
{
    const auto& byName = registry().byName;
    if (const auto found = byName.find(qualifiedName); found != byName.end())
        return ClassRef(found->second);
    const std::size_t dot = qualifiedName.rfind('.');
    if (dot == std::string_view::npos || qualifiedName.find("::") != std::string_view::npos)
        return {};
    // Retries "a.b.C" as "a.b::C". The new name contains "::", so the search goes no further than
    // this second attempt.
    return find(std::string(qualifiedName).replace(dot, 1, "::"));
}

ClassRef ClassRef::named(std::string_view qualifiedName)
{
    const ClassRef found = find(qualifiedName);
    if (!found)
        throw Error("The class '" + std::string(qualifiedName) + "' is not defined");
    return found;
}

std::strong_ordering ClassRef::operator<=>(const ClassRef& other) const
{
    // Ordering by name keeps sorted classes independent of where their slots lie in memory.
    if (info_ && other.info_ && info_->qualifiedName != other.info_->qualifiedName)
        return info_->qualifiedName <=> other.info_->qualifiedName;
    // Reached when a handle is null or the names are equal. Two unfilled slots share a name but
    // still compare as different.
    return std::compare_three_way()(info_, other.info_);
}

const ClassInfo& ClassRef::info() const
{
    if (!info_)
        throw Error("A class is needed here, and none was given");
    return *info_;
}

const std::string& ClassRef::qualifiedName() const { return info().qualifiedName; }

std::string ClassRef::shortName() const
{
    const std::string& name = qualifiedName();
    const std::size_t separator = name.find("::");
    return separator == std::string::npos ? name : name.substr(separator + 2);
}

std::string ClassRef::text() const { return info_ ? "[class " + shortName() + "]" : "null"; }

ClassRef ClassRef::base() const { return info().base; }

bool ClassRef::extends(ClassRef ancestor) const
{
    // A class extends itself. The null base at the end of the chain stops the recursion, so a null
    // handle extends nothing, not even null.
    return info_ && (*this == ancestor || info_->base.extends(ancestor));
}

Ref<Object> ClassRef::instantiate(ClassRef graphicsClass) const
{
    // info() throws on a null handle, so info_ can be used directly below.
    if (!info().factory)
        detail::refuseConstruction(*this, graphicsClass);
    Ref<Object> instance = info_->factory(graphicsClass);
    // Set after the factory returns, so constructors run before it. A symbol of the art whose
    // factory builds a Clip thus carries the symbol's class.
    instance->type_ = *this;
    return instance;
}

void ClassRef::refuse(ClassRef expected) const { throw Error(text() + " is not a kind of " + expected.text()); }

const Function* ClassRef::method(std::string_view name) const
{
    if (!info_)
        return nullptr;
    const auto found = info_->methods.find(name);
    // The nearest class that has the method wins, so a derived class overrides its base; the
    // result is null when the chain runs out.
    return found != info_->methods.end() ? &found->second : info_->base.method(name);
}

std::any ClassRef::member(std::string_view name) const
{
    if (!info_)
        return {};
    const auto found = info_->members.find(name);
    // Unlike methods, members are not looked up in the base. The stored function is called anew on
    // each request, and an unknown name gives an empty value.
    return found != info_->members.end() ? found->second() : std::any();
}

} // namespace vel
