#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <utility>
#include <variant>
#include <vector>

#include "platform/worker_tasks.h"

namespace Vantle::Util {

// A value or a failure that some thread delivers later, once. Copies share it.
template <class T>
class PendingResult {
public:
    static PendingResult Completed(T value = {}) {
        PendingResult result;
        result.Resolve(std::move(value));
        return result;
    }

    // What `function` returns, or a failed result when it throws.
    static PendingResult Of(const std::function<PendingResult()>& function) {
        try {
            return function();
        } catch (...) {
            PendingResult result;
            result.Fail(std::current_exception());
            return result;
        }
    }

    bool done() const { return Outcome().index() != 0; }
    bool failed() const { return failure() != nullptr; }
    std::exception_ptr failure() const {
        const auto outcome = Outcome();
        return outcome.index() == 2 ? std::get<2>(outcome) : nullptr;
    }
    // Throws the failure, if it was one. Does not wait.
    T value() const {
        auto outcome = Outcome();
        if (outcome.index() == 0) throw std::logic_error("The result is still pending");
        if (outcome.index() == 2) std::rethrow_exception(std::get<2>(outcome));
        return std::get<1>(std::move(outcome));
    }

    void Resolve(T value = {}) const { Finish(Value(std::in_place_index<1>, std::move(value))); }
    void Fail(std::exception_ptr failure) const { Finish(Value(std::in_place_index<2>, std::move(failure))); }
    // Ends the way `source` ends.
    void Follow(const PendingResult& source) const {
        source.Then([self = *this](const PendingResult& ended) { self.Finish(ended.Outcome()); });
    }

    // Runs on the thread that delivers the result, or at once when it is there.
    void Then(std::function<void(const PendingResult&)> continuation) const {
        std::unique_lock lock(state_->mutex);
        if (state_->outcome.index() == 0) return state_->continuations.push_back(std::move(continuation));
        lock.unlock();
        continuation(*this);
    }

private:
    using Value = std::variant<std::monostate, T, std::exception_ptr>;
    struct State {
        std::mutex mutex;
        Value outcome;
        std::vector<std::function<void(const PendingResult&)>> continuations;
    };

    Value Outcome() const {
        std::lock_guard lock(state_->mutex);
        return state_->outcome;
    }
    void Finish(Value outcome) const {
        std::unique_lock lock(state_->mutex);
        if (state_->outcome.index() != 0) return;
        state_->outcome = std::move(outcome);
        const auto continuations = std::exchange(state_->continuations, {});
        lock.unlock();
        for (const auto& continuation : continuations) continuation(*this);
    }

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

// Work without a result.
using PendingWork = PendingResult<std::monostate>;

// A function that waits for the work of `function` and yields true.
std::function<PendingResult<bool>()> YieldingTrue(std::function<PendingWork()> function);
// A function that runs `action` on a pool thread.
std::function<PendingWork()> OnWorker(WorkerTasks& tasks, std::function<void()> action);

}  // namespace Vantle::Util
