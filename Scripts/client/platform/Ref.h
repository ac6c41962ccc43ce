#pragma once

#include "client/platform/Failure.h"

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace kav {

template <class T>
class Link;

/// Shared ownership of a game object. Following a null one fails instead of crashing.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    /// Shares `owner`, which keeps `object` alive.
    Ref(const std::shared_ptr<void>& owner, T* object) {
        if (object)
            target_ = std::shared_ptr<void>(owner, static_cast<void*>(const_cast<std::remove_const_t<T>*>(object)));
    }

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.target_, other.get()) {}

    T* operator->() const {
        if (!target_)
            fail("null reference");
        return get();
    }
    T& operator*() const { return *operator->(); }
    T* get() const { return static_cast<T*>(target_.get()); }
    explicit operator bool() const { return target_ != nullptr; }

    /// The same object as a U, or null when it is none.
    template <class U>
    Ref<U> as() const {
        return {target_, dynamic_cast<U*>(get())};
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return get() == other.get();
    }
    bool operator==(const T* other) const { return get() == other; }

private:
    template <class>
    friend class Ref;
    template <class>
    friend class Link;

    /// Points at the T. One pointer type for all keeps the many headers that hold Refs quick to compile.
    std::shared_ptr<void> target_;
};

template <class T, class... Args>
Ref<T> makeRef(Args&&... args) {
    const auto made = std::make_shared<T>(std::forward<Args>(args)...);
    return {made, made.get()};
}

/// Base of whatever hands out references to itself: `refOf(this)`, or `this` where a Link is wanted.
/// Interfaces derive from it virtually.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) : std::enable_shared_from_this<Object>() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() = default;

private:
    template <class>
    friend class Link;

    /// Lives as long as this object, for links taken while no Ref owns it.
    std::shared_ptr<void> lifetime_;
};

/// A Ref to an object that some Ref already owns; so not for use in its constructor.
template <std::derived_from<Object> T>
Ref<T> refOf(T* object) {
    const auto owner = object->weak_from_this().lock();
    if (!owner)
        fail("no Ref owns this object");
    return {owner, object};
}

/// The weak twin of Ref, for whatever could close a cycle: a focus, a holder, an owner, a listener.
/// It reads as null once its object is gone, and following it then fails.
template <class T>
class Link {
public:
    Link() = default;
    Link(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Link(const Ref<U>& target) : target_(Ref<T>(target).target_) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Link(const Link<U>& other) : Link(other.lock()) {}

    /// Also takes an object that is a plain member, or is still in its constructor.
    template <std::derived_from<Object> U>
        requires std::convertible_to<U*, T*>
    Link(U* object) {
        if (!object)
            return;
        Object& base = *object;
        std::shared_ptr<void> owner = base.weak_from_this().lock();
        if (!owner) {
            if (!base.lifetime_)
                base.lifetime_ = std::make_shared<char>();
            owner = base.lifetime_;
            unowned_ = &base;
        }
        target_ = Ref<T>(owner, object).target_;
    }

    Ref<T> lock() const {
        Ref<T> held;
        held.target_ = target_.lock();
        if (held && unowned_) {
            if (const auto owner = unowned_->weak_from_this().lock())
                return {owner, held.get()};
        }
        return held;
    }

    /// Keeps the object alive until the end of the expression.
    Ref<T> operator->() const { return lock(); }
    explicit operator bool() const { return !target_.expired(); }

    template <class U>
        requires std::convertible_to<T*, U*>
    operator Ref<U>() const {
        return lock();
    }

    template <class U>
    bool operator==(const Link<U>& other) const {
        return lock() == other.lock();
    }
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return lock() == other;
    }
    bool operator==(const T* other) const { return lock() == other; }

private:
    std::weak_ptr<void> target_;
    Object* unowned_ = nullptr;
};

} // namespace kav
