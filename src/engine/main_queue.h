#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace Vantle::inline Engine {

// How ports, the view and worker threads reach the main thread. The scene drains it at the start of
// every frame.
class MainQueue {
public:
    // From any thread.
    void Post(std::function<void()> work);
    // What is posted meanwhile waits for the next drain.
    void Drain();
    void Clear() { TakeAll(); }

private:
    std::vector<std::function<void()>> TakeAll();

    std::mutex mutex_;
    std::vector<std::function<void()>> queued_;
};

}  // namespace Vantle::inline Engine
