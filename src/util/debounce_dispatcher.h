#pragma once

#include "util/pending_result.h"

namespace Vantle::Util {

// Runs the latest call of a burst, on a pool thread, once no call has come for the interval. A burst
// under way outlives its dispatcher.
template <class T>
class BasicDebounceDispatcher {
public:
    using Function = std::function<PendingResult<T>()>;

    BasicDebounceDispatcher(WorkerTasks& tasks, int intervalMilliseconds)
        : state_(std::make_shared<State>(tasks, std::chrono::milliseconds(intervalMilliseconds))) {}

    // A call that comes while the burst's function runs gets that result; its own function is not run.
    PendingResult<T> DebounceAsync(Function function) {
        std::lock_guard lock(state_->locker);
        state_->functToInvoke = std::move(function);
        state_->lastInvokeTime = tasks().now();
        if (!std::exchange(state_->busy, true)) {
            state_->waitingTask = {};
            tasks().RunAfter(state_->interval, [state = state_] { RunWhenQuiet(state); });
        }
        return state_->waitingTask;
    }

protected:
    WorkerTasks& tasks() const { return state_->tasks; }

private:
    struct State {
        State(WorkerTasks& tasks, std::chrono::milliseconds interval) : tasks(tasks), interval(interval) {}

        WorkerTasks& tasks;
        const std::chrono::milliseconds interval;
        std::mutex locker;  // guards all below
        std::chrono::milliseconds lastInvokeTime{};
        Function functToInvoke;
        bool busy = false;
        PendingResult<T> waitingTask;
    };

    static void RunWhenQuiet(const std::shared_ptr<State>& state) {
        std::unique_lock lock(state->locker);
        const auto remaining = state->interval - (state->tasks.now() - state->lastInvokeTime);
        if (remaining.count() > 0) return state->tasks.RunAfter(remaining, [state] { RunWhenQuiet(state); });
        const Function function = std::exchange(state->functToInvoke, nullptr);
        const PendingResult<T> burst = state->waitingTask;
        lock.unlock();

        PendingResult<T>::Of(function).Then([state, burst](const PendingResult<T>& run) {
            {
                std::lock_guard lock(state->locker);
                state->busy = false;
            }
            burst.Follow(run);
        });
    }

    std::shared_ptr<State> state_;
};

// To touch the scene, post to the main queue:
//
//     debounce.Debounce([&queue = ports().mainQueue, work = WhileAlive(*this, [this] { Refresh(); })] {
//         queue.Post(work);
//     });
class DebounceDispatcher : public BasicDebounceDispatcher<bool> {
public:
    using BasicDebounceDispatcher::BasicDebounceDispatcher;
    using BasicDebounceDispatcher::DebounceAsync;

    PendingResult<bool> DebounceAsync(std::function<PendingWork()> function) {
        return DebounceAsync(YieldingTrue(std::move(function)));
    }
    void Debounce(std::function<void()> action) { DebounceAsync(OnWorker(tasks(), std::move(action))); }
};

}  // namespace Vantle::Util
