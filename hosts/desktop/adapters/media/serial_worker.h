#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Vantle::Desktop {

// One thread that does what is posted, in order. Going away, it ends the running task and drops the rest.
class SerialWorker {
public:
    // `task` must not throw.
    void Post(std::function<void()> task);

private:
    void Work(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any posted_;
    std::deque<std::function<void()>> tasks_;
    std::jthread thread_{[this](const std::stop_token& stop) { Work(stop); }};
};

}  // namespace Vantle::Desktop
