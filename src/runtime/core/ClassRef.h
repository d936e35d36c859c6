#pragma once

#include <any>
#include <compare>
#include <string>
#include <string_view>

namespace vel {

class Function;
class Object;
struct ClassInfo;
template <class T>
class Ref;

/// The name of a picture or sound of the asset library. Unlike a ClassRef it can be a constant.
struct Asset {
    std::string_view name;
};

/// A cheap handle to a registered class, or none. Pictures and sounds are classes too.
class ClassRef {
public:
    constexpr ClassRef() : info_(nullptr) {}
    explicit ClassRef(const ClassInfo* info) : info_(info) {}
    /// Throws when the library has no such asset.
    ClassRef(Asset asset) : ClassRef(named(asset.name)) {}

    /// The class of that name, with "::" or "." before its short name, or none.
    static ClassRef find(std::string_view qualifiedName);
    /// The same, but throws when there is none.
    static ClassRef named(std::string_view qualifiedName);

    explicit operator bool() const { return info_ != nullptr; }
    bool operator==(const ClassRef&) const = default;
    /// By name, so that tables keyed by class are walked in the same order in every run.
    std::strong_ordering operator<=>(const ClassRef& other) const;

    /// "QB.screens::Office"; a class of the top-level package has its short name alone.
    const std::string& qualifiedName() const;
    std::string shortName() const;
    /// "[class Office]", or "null" for none.
    std::string text() const;
    /// The direct base; none for Object.
    ClassRef base() const;
    /// A class extends itself; none extends nothing.
    bool extends(ClassRef ancestor) const;

    /// A new instance, which must be a T. A graphics class, when given, is the constructor's only argument.
    template <class T>
    Ref<T> create(ClassRef graphicsClass = {}) const;

    /// The method that the class or a base publishes under that name, or null.
    const Function* method(std::string_view name) const;
    /// The value that the class publishes under that name; empty when there is none.
    std::any member(std::string_view name) const;

private:
    const ClassInfo& info() const;
    Ref<Object> instantiate(ClassRef graphicsClass) const;
    [[noreturn]] void refuse(ClassRef expected) const;

    const ClassInfo* info_;
};

namespace detail {
ClassInfo* newClassInfo();

template <class T>
ClassInfo* classInfoOf()
{
    static ClassInfo* const info = newClassInfo();
    return info;
}
} // namespace detail

/// The handle of a C++ class. It may be taken before main; its name is known once its ClassRegistration has run.
template <class T>
ClassRef classOf()
{
    return ClassRef(detail::classInfoOf<T>());
}

} // namespace vel
