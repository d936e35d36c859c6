#pragma once

#include "framework/utils/FunctionReference.h"

#include <variant>

namespace vel {

/// Something for a screen to run later: a lambda or one of its methods, the name of a method that it publishes,
/// a function reference, or nothing.
class Callback {
public:
    Callback() = default;
    template <class Callable>
    requires std::constructible_from<Function, Callable> Callback(Callable function)
        : value_(Function(std::move(function)))
    {}
    Callback(const char* name) : value_(std::string(name)) {}
    Callback(std::string name) : value_(std::move(name)) {}
    Callback(FunctionReference reference) : value_(std::move(reference)) {}

    explicit operator bool() const;
    /// Each null when it was given in another form.
    const std::string* name() const { return std::get_if<std::string>(&value_); }
    const FunctionReference* reference() const { return std::get_if<FunctionReference>(&value_); }

    /// What to call, with `screen` as its owner; empty for nothing. Throws for a name or key that leads nowhere.
    Function resolve(Object* screen = nullptr) const;
    /// Makes it saveable: registers it under `keyStem` followed by its name, or by `anonymous` when it has none.
    /// A reference, or nothing, stays as it is.
    FunctionReference registered(Object* screen, const std::string& keyStem, const std::string& anonymous) const;
    /// The reference as a save holds it; none for any other form, which a save cannot carry.
    Value saved() const { return reference() ? reference()->saved() : Value(); }

private:
    std::variant<Function, std::string, FunctionReference> value_;
};

} // namespace vel
