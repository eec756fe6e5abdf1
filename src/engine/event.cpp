/*
 * Stores listeners in a state block that the event shares with its running raises. Removing only
 * marks a listener; Sweep erases the marked and expired ones once no raise is under way. That
 * keeps indices and references valid while listeners add, remove or raise again.
 */
#include "engine/event.h"

#include <algorithm>
#include <ranges>

namespace Vantle::inline Engine {

// Shared with every raise in progress, so that a listener may destroy the event that is calling it.
struct EventBase::State {
    void Sweep() {
        if (raising > 0) return;
        std::erase_if(listeners, [](const auto& listener) { return !listener->live(); });
        // With 10 listeners left the next sweep waits for 28, so its cost is spread over many
        // additions.
        sweepAt = 2 * listeners.size() + 8;
    }

    template <class Predicate>
    void RemoveLatest(Predicate matches) {
        for (auto& listener : listeners | std::views::reverse) {
            if (!listener->live() || !matches(*listener)) continue;
            listener->removed = true;
            return;
        }
    }

    std::vector<std::unique_ptr<Listener>> listeners;
    std::size_t sweepAt = 8;
    std::uint64_t lastId = 0;
    int raising = 0;
};

EventBase::~EventBase() {
    if (!state_) return;
    // A raise still in progress holds the state and skips the listeners marked here.
    for (auto& listener : state_->listeners) listener->removed = true;
}

ListenerId EventBase::Append(std::unique_ptr<Listener> listener, const Tracked& owner, MethodKey method) {
    if (!state_) state_ = std::make_shared<State>();
    if (state_->listeners.size() >= state_->sweepAt) state_->Sweep();
    // Counting starts at 1, so no listener gets the value of ListenerId::None.
    listener->id = ListenerId{++state_->lastId};
    listener->owner = &owner;
    listener->lifetime = owner.lifetime();
    listener->method = method;
    return state_->listeners.emplace_back(std::move(listener))->id;
}

void EventBase::Remove(ListenerId id) {
    if (state_) state_->RemoveLatest([&](const Listener& listener) { return listener.id == id; });
}

void EventBase::RemoveMethod(const Tracked& owner, MethodKey method) {
    if (!state_) return;
    state_->RemoveLatest(
        [&](const Listener& listener) { return listener.owner == &owner && listener.method == method; });
}

void EventBase::RemoveAll(const Tracked& owner) {
    if (!state_) return;
    for (auto& listener : state_->listeners) listener->removed |= listener->owner == &owner;
}

bool EventBase::HasListeners() const {
    return state_ && std::ranges::any_of(state_->listeners, &Listener::live);
}

// Needs a state to exist; Raise checks that first.
void EventBase::Visit(const std::function<void(Listener&)>& call) const {
    struct Raising {
        // Runs even when a listener throws, so the count of raises stays right.
        ~Raising() {
            --state->raising;
            if (metDead) state->Sweep();
        }
        std::shared_ptr<State> state;
        bool metDead = false;
    } raising{state_};
    State& state = *raising.state;
    ++state.raising;
    // The count is fixed up front to leave out listeners added meanwhile, and indexing survives
    // the vector growing.
    for (std::size_t i = 0, count = state.listeners.size(); i < count; ++i) {
        Listener& listener = *state.listeners[i];
        if (listener.live()) {
            call(listener);
        } else {
            raising.metDead = true;
        }
    }
}

}  // namespace Vantle::inline Engine
