#pragma once

#include <functional>
#include <map>

#include "engine/clocks.h"
#include "engine/main_queue.h"

namespace Vantle::Testing {

// The stepped clocks, and the way fakes deliver their callbacks.
class FakeLoop {
public:
    explicit FakeLoop(MainQueue& queue) : queue_(queue) {}

    // In the next frame.
    void Post(std::function<void()> work) { queue_.Post(std::move(work)); }
    // In the first frame after so much real time.
    void After(double seconds, std::function<void()> work) {
        timers_.emplace(clocks.realSeconds + seconds, std::move(work));
    }

    void Advance(double seconds) {
        if (!paused) clocks.appSeconds += seconds;
        clocks.realSeconds += seconds;
        clocks.wall = LAUNCH + std::chrono::round<std::chrono::milliseconds>(
                                   std::chrono::duration<double>(clocks.realSeconds));
        while (!timers_.empty() && timers_.begin()->first <= clocks.realSeconds + 1e-6) {
            Post(std::move(timers_.extract(timers_.begin()).mapped()));
        }
    }

    // The process has ended: nothing that was on its way arrives.
    void Forget() {
        timers_.clear();
        queue_.Clear();
        paused = false;
    }

    static constexpr DateTime LAUNCH{std::chrono::seconds(1'700'000'000)};
    Clocks clocks{.wall = LAUNCH};
    bool paused = false;

private:
    MainQueue& queue_;
    std::multimap<double, std::function<void()>> timers_;
};

}  // namespace Vantle::Testing
