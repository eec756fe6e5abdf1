/*
 * Hands work from any thread to the one that drains: the lock guards only the list, so work runs
 * unlocked and may call Post itself.
 */
#include "engine/main_queue.h"

#include "engine/log.h"

namespace Vantle::inline Engine {

void MainQueue::Post(std::function<void()> work) {
    const std::lock_guard lock(mutex_);
    queued_.push_back(std::move(work));
}

std::vector<std::function<void()>> MainQueue::TakeAll() {
    const std::lock_guard lock(mutex_);
    return std::exchange(queued_, {});
}

void MainQueue::Drain() {
    for (const auto& work : TakeAll()) LogFailures("port callback", work);
}

}  // namespace Vantle::inline Engine
