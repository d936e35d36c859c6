#pragma once

#include "runtime/core/Function.h"

#include <map>
#include <string>

namespace vel {

using Methods = std::map<std::string, Function, std::less<>>;
using Members = std::map<std::string, std::function<std::any()>, std::less<>>;

/// What the registry knows of a class.
struct ClassInfo {
    std::string qualifiedName;
    ClassRef base;
    /// Makes an instance, with the graphics class or none. Empty for a class that cannot be made by name.
    std::function<Ref<Object>(ClassRef graphicsClass)> factory;
    Methods methods;
    Members members;
};

/// Adds a class that has no C++ type of its own: a picture or a sound. Throws when the name is taken.
ClassRef registerClass(ClassInfo info);

namespace detail {
void fillClassInfo(ClassInfo* slot, ClassInfo info);
[[noreturn]] void refuseConstruction(ClassRef type, ClassRef graphicsClass);
} // namespace detail

/// Makes a C++ class known by name, with the methods and values that may be reached by name. Define one constant
/// in the class's source file. The name is stored in saves: it must not change.
template <class T, class Base = Object>
class ClassRegistration {
public:
    explicit ClassRegistration(std::string qualifiedName, Methods methods = {}, Members members = {})
    {
        detail::fillClassInfo(detail::classInfoOf<T>(), {std::move(qualifiedName), classOf<Base>(), &create,
                                                         std::move(methods), std::move(members)});
    }

private:
    static Ref<Object> create(ClassRef graphicsClass)
    {
        if constexpr (std::is_base_of_v<Object, T> && std::is_constructible_v<T, ClassRef>) {
            if (graphicsClass)
                return make<T>(graphicsClass);
        }
        if constexpr (std::is_base_of_v<Object, T> && std::is_default_constructible_v<T>) {
            if (!graphicsClass)
                return make<T>();
        }
        detail::refuseConstruction(classOf<T>(), graphicsClass);
    }
};

} // namespace vel
