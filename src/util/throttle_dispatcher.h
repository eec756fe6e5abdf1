#pragma once

#include "util/pending_result.h"

namespace Vantle::Util {

// Runs the first call at once and, of those that follow within the interval, the latest when it is over.
template <class T>
class BasicThrottleDispatcher {
public:
    using Function = std::function<PendingResult<T>()>;

    // The interval counts from the end of a run unless `intervalFromStart` is set. With
    // `resetIntervalOnException`, a run that failed does not hold back the next.
    BasicThrottleDispatcher(WorkerTasks& tasks, int intervalMilliseconds, bool intervalFromStart = false,
                            bool resetIntervalOnException = false)
        : state_(new State{tasks, std::chrono::milliseconds(intervalMilliseconds), intervalFromStart,
                           resetIntervalOnException}) {}

    // The result of the run that serves this call. A leading run begins on the caller's thread.
    PendingResult<T> ThrottleAsync(Function function) {
        std::unique_lock lock(state_->locker);
        if (std::exchange(state_->busy, true)) {
            state_->functToInvoke = std::move(function);
            if (!std::exchange(state_->waiting, true)) state_->waitingTask = {};
            return state_->waitingTask;
        }
        lock.unlock();
        return Run(state_, function);
    }

protected:
    WorkerTasks& tasks() const { return state_->tasks; }

private:
    struct State {
        WorkerTasks& tasks;
        const std::chrono::milliseconds interval;
        const bool isIntervalSinceInvokeTime;
        const bool resetIntervalOnException;
        std::mutex locker;  // guards all below
        Function functToInvoke;
        bool busy = false;     // a run or its interval is under way
        bool waiting = false;  // a trailing run is due
        PendingResult<T> waitingTask;
    };

    // Outside the lock, so that the function may call this dispatcher: `busy` keeps other runs out.
    static PendingResult<T> Run(const std::shared_ptr<State>& state, const Function& function) {
        const auto invokeStartTime = state->tasks.now();
        const auto result = PendingResult<T>::Of(function);
        result.Then([state, invokeStartTime](const PendingResult<T>& run) {
            auto delay = state->interval;
            if (state->isIntervalSinceInvokeTime) delay -= state->tasks.now() - invokeStartTime;
            if (delay.count() < 0 || (run.failed() && state->resetIntervalOnException)) delay = {};
            state->tasks.RunAfter(delay, [state] { EndInterval(state); });
        });
        return result;
    }

    static void EndInterval(const std::shared_ptr<State>& state) {
        std::unique_lock lock(state->locker);
        state->busy = std::exchange(state->waiting, false);
        if (!state->busy) return;
        const Function function = std::exchange(state->functToInvoke, nullptr);
        const PendingResult<T> trailing = state->waitingTask;
        lock.unlock();
        trailing.Follow(Run(state, function));
    }

    std::shared_ptr<State> state_;
};

class ThrottleDispatcher : public BasicThrottleDispatcher<bool> {
public:
    using BasicThrottleDispatcher::BasicThrottleDispatcher;
    using BasicThrottleDispatcher::ThrottleAsync;

    PendingResult<bool> ThrottleAsync(std::function<PendingWork()> function) {
        return ThrottleAsync(YieldingTrue(std::move(function)));
    }
    // The action runs on a pool thread.
    void Throttle(std::function<void()> action) { ThrottleAsync(OnWorker(tasks(), std::move(action))); }
};

}  // namespace Vantle::Util
