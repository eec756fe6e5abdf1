#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <variant>

// Routines are coroutines that a component owns (Component::StartRoutine).
//
// - Take arguments by value, and never make a capturing lambda a coroutine: both would dangle.
// - GCC 12 destroys lambdas and aggregates twice when they are built inside a co_await expression.
//   There a lambda may capture only `this` and references; build anything else on a line before.
namespace Vantle::inline Engine {

struct RunningRoutine;

// What a suspended routine waits for.
struct Wait {
    enum class Kind { AppSeconds, RealSeconds, EndOfFrame, Condition };

    explicit Wait(Kind kind, double seconds = 0, std::function<bool()> condition = {})
        : kind(kind), seconds(seconds), condition(std::move(condition)) {}

    bool await_ready() const { return condition && condition(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> coroutine) {
        Suspend(*coroutine.promise().running, coroutine);
    }
    void await_resume() const {}

    Kind kind;
    double seconds;
    std::function<bool()> condition;

private:
    void Suspend(RunningRoutine& routine, std::coroutine_handle<> coroutine);
};

// A wait of any length, also of none, lasts at least until the next frame.
inline Wait WaitSeconds(double seconds) {
    return Wait(Wait::Kind::AppSeconds, seconds);
}
inline Wait WaitRealSeconds(double seconds) {
    return Wait(Wait::Kind::RealSeconds, seconds);
}
inline Wait NextFrame() {
    return WaitSeconds(0);
}
// Ends after this frame has been drawn.
inline Wait EndOfFrame() {
    return Wait(Wait::Kind::EndOfFrame);
}
// Asks at once, then once in every frame.
inline Wait WaitUntil(std::function<bool()> condition) {
    return Wait(Wait::Kind::Condition, 0, std::move(condition));
}

struct TaskPromiseBase {
    struct ReturnToCaller {
        bool await_ready() const noexcept { return false; }
        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> coroutine) const noexcept {
            coroutine.promise().ContinueWith(coroutine.promise().caller);
        }
        void await_resume() const noexcept {}
    };

    std::suspend_always initial_suspend() const noexcept { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void unhandled_exception() { failure = std::current_exception(); }
    // Has the runner go on with that coroutine as soon as this one is suspended.
    void ContinueWith(std::coroutine_handle<> next) const noexcept;

    RunningRoutine* running = nullptr;
    std::coroutine_handle<> caller;
    std::exception_ptr failure;
};

template <class T>
struct TaskResult : TaskPromiseBase {
    void return_value(T result) { value.emplace(std::move(result)); }
    T Take() { return std::move(*value); }
    std::optional<T> value;
};

template <>
struct TaskResult<void> : TaskPromiseBase {
    void return_void() const {}
    void Take() const {}
};

// A coroutine that has not begun yet. A routine may await it, and gets its value or its exception.
template <class T>
class [[nodiscard]] Task {
public:
    struct promise_type : TaskResult<T> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Task(Task&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
    ~Task() {
        if (coroutine_) coroutine_.destroy();
    }

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> caller) {
        coroutine_.promise().running = caller.promise().running;
        coroutine_.promise().caller = caller;
        coroutine_.promise().ContinueWith(coroutine_);
    }
    T await_resume() {
        if (coroutine_.promise().failure) std::rethrow_exception(coroutine_.promise().failure);
        return coroutine_.promise().Take();
    }

private:
    friend class RoutineRunner;
    explicit Task(std::coroutine_handle<promise_type> coroutine) : coroutine_(coroutine) {}

    std::coroutine_handle<promise_type> coroutine_;
};

using Routine = Task<void>;

class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : routine_(std::move(routine)) {}

    bool running() const;
    // Harmless when it has ended. From inside, the routine ends at its next wait.
    void Stop() const;

private:
    std::weak_ptr<RunningRoutine> routine_;
};

// A result that a callback delivers later. Copies share it. Main thread only.
//
//     Pending<bool> saved;
//     gallery.Save(path, saved.Resolver());
//     co_await saved.Arrival();
//     if (saved.value()) ...
template <class T = std::monostate>
class Pending {
public:
    bool done() const { return value_->has_value(); }
    T& value() const { return value_->value(); }
    void Resolve(T value = {}) const { value_->emplace(std::move(value)); }
    std::function<void(T)> Resolver() const {
        return [self = *this](T value) { self.Resolve(std::move(value)); };
    }
    Wait Arrival() const {
        return WaitUntil([self = *this] { return self.done(); });
    }

private:
    std::shared_ptr<std::optional<T>> value_ = std::make_shared<std::optional<T>>();
};

}  // namespace Vantle::inline Engine
