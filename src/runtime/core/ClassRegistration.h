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

// clang-format off

/// The methods of a class that are reached by name, each under its own name, so that no name is written twice:
/// VEL_METHODS(Icecream2, solved, enter) is {{"solved", &Icecream2::solved}, {"enter", &Icecream2::enter}}.
#define VEL_METHODS(Class, ...) ::vel::Methods{VEL_DETAIL_EACH(VEL_DETAIL_METHOD, Class, __VA_ARGS__)}

// Calls a macro with the class and each name in turn. Each name takes one more scan; there are enough for 64.
#define VEL_DETAIL_METHOD(Class, name) {#name, &Class::name}
#define VEL_DETAIL_EACH(macro, Class, ...) __VA_OPT__(VEL_DETAIL_SCAN(VEL_DETAIL_NEXT(macro, Class, __VA_ARGS__)))
#define VEL_DETAIL_NEXT(macro, Class, first, ...) \
    macro(Class, first) __VA_OPT__(, VEL_DETAIL_AGAIN VEL_DETAIL_PARENS(macro, Class, __VA_ARGS__))
#define VEL_DETAIL_AGAIN() VEL_DETAIL_NEXT
#define VEL_DETAIL_PARENS ()
#define VEL_DETAIL_SCAN(...) VEL_DETAIL_SCAN3(VEL_DETAIL_SCAN3(VEL_DETAIL_SCAN3(VEL_DETAIL_SCAN3(__VA_ARGS__))))
#define VEL_DETAIL_SCAN3(...) VEL_DETAIL_SCAN2(VEL_DETAIL_SCAN2(VEL_DETAIL_SCAN2(VEL_DETAIL_SCAN2(__VA_ARGS__))))
#define VEL_DETAIL_SCAN2(...) VEL_DETAIL_SCAN1(VEL_DETAIL_SCAN1(VEL_DETAIL_SCAN1(VEL_DETAIL_SCAN1(__VA_ARGS__))))
#define VEL_DETAIL_SCAN1(...) __VA_ARGS__

// clang-format on
