/*
 * Queues tasks under a mutex and runs them one at a time on the worker's thread.
 */
#include "adapters/media/serial_worker.h"

namespace Vantle::Desktop {

void SerialWorker::Post(std::function<void()> task) {
    const std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
    posted_.notify_one();
}

void SerialWorker::Work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // After a stop request the wait still returns true while tasks remain, so the second condition
    // is what drops them.
    while (posted_.wait(lock, stop, [this] { return !tasks_.empty(); }) && !stop.stop_requested()) {
        const auto task = std::move(tasks_.front());
        tasks_.pop_front();
        // Unlocked while the task runs, so that posting, even from the task itself, does not
        // block.
        lock.unlock();
        task();
        lock.lock();
    }
}

}  // namespace Vantle::Desktop
