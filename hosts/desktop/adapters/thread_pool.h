#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/main_queue.h"
#include "platform/worker_tasks.h"

namespace Vantle::Desktop {

class ThreadPool : public WorkerTasks {
public:
    // Work that fails is logged, by way of the queue.
    explicit ThreadPool(MainQueue& mainQueue, int threadCount = 2);

    std::chrono::milliseconds now() const override;
    void RunAfter(std::chrono::milliseconds delay, std::function<void()> work) override;

private:
    using Clock = std::chrono::steady_clock;

    void Serve(std::stop_token stop);
    // Empty once the pool is stopping.
    std::function<void()> NextDue(const std::stop_token& stop);

    MainQueue& mainQueue_;
    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::multimap<Clock::time_point, std::function<void()>> waiting_;
    std::vector<std::jthread> threads_;  // last, so that they are joined first
};

}  // namespace Vantle::Desktop
