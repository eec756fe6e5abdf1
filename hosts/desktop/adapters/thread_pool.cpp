/*
 * Runs delayed work on a fixed set of threads. RunAfter files work in waiting_ by its due time;
 * each thread loops in Serve, which gets the earliest due piece from NextDue and runs it without
 * holding the lock.
 */
#include "adapters/thread_pool.h"

#include "engine/log.h"

namespace Vantle::Desktop {

ThreadPool::ThreadPool(MainQueue& mainQueue, int threadCount) : mainQueue_(mainQueue) {
    for (int i = 0; i < threadCount; ++i)
        threads_.emplace_back([this](std::stop_token stop) { Serve(stop); });
}

std::chrono::milliseconds ThreadPool::now() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch());
}

void ThreadPool::RunAfter(std::chrono::milliseconds delay, std::function<void()> work) {
    // An empty function is how NextDue tells Serve to end, so one in the queue would cost a
    // thread.
    if (!work) return;
    std::lock_guard lock(mutex_);
    waiting_.emplace(Clock::now() + delay, std::move(work));
    changed_.notify_all();
}

void ThreadPool::Serve(std::stop_token stop) {
    while (const auto work = NextDue(stop)) {
        try {
            work();
        } catch (...) {
            mainQueue_.Post(
                [failure = std::current_exception()] { EngineLog::Exception(failure, "worker task"); });
        }
    }
}

std::function<void()> ThreadPool::NextDue(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // With work waiting, the wait returns true even on a stop, hence the second check. Work still
    // waiting then never runs.
    while (changed_.wait(lock, stop, [this] { return !waiting_.empty(); }) && !stop.stop_requested()) {
        const Clock::time_point due = waiting_.begin()->first;
        if (due <= Clock::now()) return std::move(waiting_.extract(waiting_.begin()).mapped());
        // Wakes early for a stop or for work due sooner than this piece.
        changed_.wait_until(lock, stop, due,
                            [&] { return !waiting_.empty() && waiting_.begin()->first < due; });
    }
    return {};
}

}  // namespace Vantle::Desktop
