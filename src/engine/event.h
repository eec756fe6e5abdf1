#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/handle.h"

namespace Vantle::inline Engine {

enum class ListenerId : std::uint64_t { None };

// What every event does whatever its arguments are.
class EventBase {
public:
    EventBase() = default;
    // Listeners belong to one object: a copy starts without any.
    EventBase(const EventBase&) {}
    EventBase& operator=(const EventBase&) { return *this; }
    ~EventBase();

    void Remove(ListenerId id);
    void RemoveAll(const Tracked& owner);
    bool HasListeners() const;

protected:
    using MethodKey = std::array<char, 2 * sizeof(void*)>;
    struct Listener {
        virtual ~Listener() = default;
        bool live() const { return !removed && !lifetime.expired(); }

        ListenerId id = ListenerId::None;
        const Tracked* owner = nullptr;
        Lifetime lifetime;
        MethodKey method{};
        bool removed = false;
    };

    template <class Method>
    static MethodKey KeyOf(Method method) {
        static_assert(sizeof method <= sizeof(MethodKey));
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof method);
        return key;
    }
    ListenerId Append(std::unique_ptr<Listener> listener, const Tracked& owner, MethodKey method);
    void RemoveMethod(const Tracked& owner, MethodKey method);
    void Visit(const std::function<void(Listener&)>& call) const;

    struct State;
    std::shared_ptr<State> state_;
};

// Calls its listeners in the order they were added. One added during a raise waits for the next;
// one removed during a raise is not called any more. A listener goes away with its owner, so nobody
// has to unsubscribe on destruction. An exception from a listener reaches whoever raised the event.
template <class... Arguments>
class Event : public EventBase {
public:
    using Callback = std::function<void(Arguments...)>;
    using EventBase::Remove;

    ListenerId Add(const Tracked& owner, Callback callback) { return Add(owner, std::move(callback), {}); }

    template <class Owner, class Base, class... Parameters>
    ListenerId Add(Owner& owner, void (Base::*method)(Parameters...)) {
        auto call = [&owner, method](Arguments... arguments) { (owner.*method)(arguments...); };
        return Add(owner, call, KeyOf(method));
    }

    // Undoes the latest Add of that method, if any.
    template <class Base, class... Parameters>
    void Remove(const Tracked& owner, void (Base::*method)(Parameters...)) {
        RemoveMethod(owner, KeyOf(method));
    }

    void Raise(Arguments... arguments) const {
        if (!state_) return;
        auto call = [&](Listener& listener) { static_cast<Typed&>(listener).callback(arguments...); };
        Visit(std::ref(call));
    }

private:
    struct Typed : Listener {
        Callback callback;
    };

    ListenerId Add(const Tracked& owner, Callback callback, MethodKey method) {
        auto listener = std::make_unique<Typed>();
        listener->callback = std::move(callback);
        return Append(std::move(listener), owner, method);
    }
};

}  // namespace Vantle::inline Engine
