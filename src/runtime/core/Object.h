#pragma once

#include "runtime/core/ClassRef.h"

#include <concepts>
#include <memory>
#include <string>
#include <utility>

namespace vel {

/// The base of everything that is shared by counted reference. Make one with `make`.
///
/// An object whose last Ref goes is freed when the current turn of the event loop ends, so a plain pointer or
/// reference is good for the whole turn, and a handler may destroy its own screen and carry on.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// The class that it was made as. Unlike typeid, this is already right inside the constructors of its bases.
    ClassRef type() const { return type_; }
    /// "[object Office]".
    std::string text() const;

    /// Frees what was released. The event loop calls it at the end of each turn.
    static void freeReleased();

protected:
    Object();

private:
    template <class T>
    friend class Ref;
    template <class T>
    friend class Weak;
    template <class T, class... Args>
    friend Ref<T> make(Args&&... args);
    friend class ClassRef;

    /// Names the class of the next object while it is being constructed.
    class Construction {
    public:
        explicit Construction(ClassRef type);
        Construction(const Construction&) = delete;
        Construction& operator=(const Construction&) = delete;
        ~Construction();

    private:
        ClassRef outer_;
    };

    void retain() { ++references_; }
    void release();
    const std::shared_ptr<bool>& lifeline();

    ClassRef type_;
    int references_ = 0;
    bool released_ = false;
    std::shared_ptr<bool> alive_;
};

/// A counted reference. T may be incomplete where a Ref is only stored.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : object_(object), counted_(object) { retain(); }
    Ref(const Ref& other) : object_(other.object_), counted_(other.counted_) { retain(); }
    Ref(Ref&& other) noexcept { swap(other); }
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}
    ~Ref()
    {
        if (counted_)
            counted_->release();
    }

    Ref& operator=(Ref other) noexcept
    {
        swap(other);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    bool operator==(const Ref& other) const { return object_ == other.object_; }
    bool operator==(const T* other) const { return object_ == other; }

private:
    void retain()
    {
        if (counted_)
            counted_->retain();
    }
    void swap(Ref& other) noexcept
    {
        std::swap(object_, other.object_);
        std::swap(counted_, other.counted_);
    }

    T* object_ = nullptr;
    Object* counted_ = nullptr;
};

/// A reference that keeps nothing alive: null once the object has been freed.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* object) : object_(object), alive_(object ? static_cast<Object*>(object)->lifeline() : nullptr) {}

    T* get() const { return expired() ? nullptr : object_; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    /// It named an object once, and that object has gone.
    bool expired() const { return alive_ && !*alive_; }

private:
    T* object_ = nullptr;
    std::shared_ptr<bool> alive_;
};

template <class T, class... Args>
Ref<T> make(Args&&... args)
{
    const Object::Construction construction(classOf<T>());
    return Ref<T>(new T(std::forward<Args>(args)...));
}

template <class T>
Ref<T> ClassRef::create(ClassRef graphicsClass) const
{
    const Ref<Object> instance = instantiate(graphicsClass);
    auto* wanted = dynamic_cast<T*>(instance.get());
    if (!wanted)
        refuse(classOf<T>());
    return wanted;
}

} // namespace vel
