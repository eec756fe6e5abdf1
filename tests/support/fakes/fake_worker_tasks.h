#pragma once

#include <algorithm>
#include <map>

#include "platform/worker_tasks.h"

namespace Vantle::Testing {

// Runs the work on the test's own thread, as its clock is stepped.
class FakeWorkerTasks : public WorkerTasks {
public:
    std::chrono::milliseconds now() const override { return now_; }
    void RunAfter(std::chrono::milliseconds delay, std::function<void()> work) override {
        waiting_.emplace(now_ + delay, std::move(work));
    }

    void AdvanceTo(std::chrono::milliseconds time) {
        while (!waiting_.empty() && waiting_.begin()->first <= time) {
            auto due = waiting_.extract(waiting_.begin());
            now_ = std::max(now_, due.key());
            due.mapped()();
        }
        now_ = std::max(now_, time);
    }
    void Advance(std::chrono::milliseconds duration) { AdvanceTo(now_ + duration); }
    // Time passes while every thread is taken.
    void Stall(std::chrono::milliseconds duration) { now_ += duration; }

private:
    std::chrono::milliseconds now_{};
    std::multimap<std::chrono::milliseconds, std::function<void()>> waiting_;
};

}  // namespace Vantle::Testing
