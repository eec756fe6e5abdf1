#include "engine/main_queue.h"

#include "engine/log.h"

namespace Vantle::inline Engine {

void MainQueue::Post(std::function<void()> work) {
    const std::lock_guard lock(mutex_);
    queued_.push_back(std::move(work));
}

void MainQueue::Drain() {
    std::vector<std::function<void()>> due;
    {
        const std::lock_guard lock(mutex_);
        due.swap(queued_);
    }
    for (const auto& work : due) LogFailures("port callback", work);
}

}  // namespace Vantle::inline Engine
