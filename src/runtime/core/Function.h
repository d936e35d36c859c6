#pragma once

#include "runtime/core/Object.h"

#include <any>
#include <functional>
#include <type_traits>
#include <vector>

namespace vel {

/// The arguments of a call by name or by key.
class Arguments {
public:
    template <class... Values>
    static Arguments of(Values&&... values)
    {
        Arguments arguments;
        (arguments.add(std::forward<Values>(values)), ...);
        return arguments;
    }

    template <class Value>
    void add(Value&& value)
    {
        if constexpr (std::is_convertible_v<Value, Ref<Object>>)
            values_.emplace_back(Ref<Object>(value));
        else if constexpr (std::is_convertible_v<Value, Object&>)
            values_.emplace_back(Ref<Object>(&value));
        else
            values_.emplace_back(std::forward<Value>(value));
    }

    /// One argument as a parameter of that type. A pointer is null where the caller gave nothing; any other
    /// mismatch throws.
    template <class Parameter>
    Parameter at(std::size_t index) const
    {
        using Plain = std::remove_cvref_t<std::remove_pointer_t<Parameter>>;
        if constexpr (std::is_pointer_v<Parameter>)
            return index < values_.size() ? &at<Plain&>(index) : nullptr;
        else if constexpr (std::is_base_of_v<Object, Plain>)
            return required(dynamic_cast<Plain*>(at<const Ref<Object>&>(index).get()), index);
        else
            return required(index < values_.size() ? std::any_cast<Plain>(&values_[index]) : nullptr, index);
    }

private:
    template <class T>
    static T& required(T* value, std::size_t index)
    {
        if (!value)
            refuse(index);
        return *value;
    }
    [[noreturn]] static void refuse(std::size_t index);

    std::vector<std::any> values_;
};

/// A lambda or a method that can be stored and called without knowing its parameters. It takes as many of the
/// arguments as it declares. Once bound to an owner it does not keep that owner alive, and does nothing after it.
class Function {
public:
    Function() = default;

    template <class Lambda, class = decltype(&Lambda::operator()),
              class = std::enable_if_t<!std::is_same_v<Lambda, Function>>>
    Function(Lambda lambda) : body_(wrap(std::move(lambda), &Lambda::operator()))
    {}

    /// A method; it must be bound to an instance before it is called.
    template <class Result, class Class, class... Parameters>
    Function(Result (Class::*method)(Parameters...))
        : body_([method](Object* owner, const Arguments& arguments) {
              // Read as an argument, the owner is cast to the method's class, or refused.
              spread<Parameters...>(arguments, std::bind_front(method, &Arguments::of(owner).at<Class&>(0)));
          })
    {}

    /// A function that already has an owner keeps it.
    Function boundTo(Object& owner) const;

    explicit operator bool() const { return static_cast<bool>(body_); }
    void operator()(const Arguments& arguments = {}) const;

private:
    using Body = std::function<void(Object*, const Arguments&)>;

    template <class... Parameters, class Callable>
    static void spread(const Arguments& arguments, const Callable& callable)
    {
        [&]<std::size_t... index>(std::index_sequence<index...>) { callable(arguments.at<Parameters>(index)...); }
        (std::index_sequence_for<Parameters...>());
    }

    template <class Lambda, class Result, class... Parameters>
    static Body wrap(Lambda lambda, Result (Lambda::*)(Parameters...) const)
    {
        return [lambda = std::move(lambda)](Object*, const Arguments& arguments) {
            spread<Parameters...>(arguments, lambda);
        };
    }

    Body body_;
    Weak<Object> owner_;
};

/// The method that `object` publishes under that name, bound to it; empty when there is none.
Function findMethod(Object& object, std::string_view name);
/// The same, but throws when there is none.
Function publishedMethod(Object& object, std::string_view name);

} // namespace vel
