#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <utility>

namespace Vantle::inline Engine {

// Expires with the object that it was taken from.
using Lifetime = std::weak_ptr<const void>;

// Base of whatever a handle, a listener or a callback may outlive. Main thread only.
class Tracked {
public:
    Tracked() = default;
    // A copy is another object, with a lifetime of its own.
    Tracked(const Tracked&) {}
    Tracked& operator=(const Tracked&) { return *this; }

    Lifetime lifetime() const { return token_; }

protected:
    ~Tracked() = default;
    void EndLifetime() { token_.reset(); }

private:
    std::shared_ptr<const void> token_ = std::make_shared<char>();
};

struct NullHandleError : std::logic_error {
    NullHandleError() : std::logic_error("Use of an object that does not exist") {}
};

// A reference that reads as null once its target is destroyed. Following a null one throws.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    template <std::derived_from<Tracked> U>
    requires std::convertible_to<U*, T*> Handle(U* target)
        : target_(target), lifetime_(target ? target->lifetime() : Lifetime()) {}
    template <std::derived_from<Tracked> U>
    requires std::convertible_to<U*, T*> Handle(U& target) : Handle(&target) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other)
        : Handle(other.get()) {}

    T* get() const { return lifetime_.expired() ? nullptr : target_; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const {
        if (T* target = get()) return target;
        throw NullHandleError();
    }
    T& operator*() const { return *operator->(); }
    friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }

private:
    T* target_ = nullptr;
    Lifetime lifetime_;
};

// Wraps a callback so that it does nothing once `owner` is gone.
template <class Callback>
auto WhileAlive(const Tracked& owner, Callback callback) {
    return [lifetime = owner.lifetime(), callback = std::move(callback)](auto&&... arguments) mutable {
        if (!lifetime.expired()) callback(std::forward<decltype(arguments)>(arguments)...);
    };
}

}  // namespace Vantle::inline Engine
