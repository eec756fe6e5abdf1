#pragma once

#include <chrono>
#include <functional>

#include "platform/port.h"

namespace Vantle::inline Platform {

// A pool of threads. Unlike the other ports it may be called from any thread, and its work does not run
// on the main one: get back there through the main queue. Work still waiting when the app ends is dropped.
class WorkerTasks : public Port {
public:
    // Since some moment in the past. Never jumps, and goes on while the app is paused.
    virtual std::chrono::milliseconds now() const = 0;
    // Never runs the work inside this call.
    virtual void RunAfter(std::chrono::milliseconds delay, std::function<void()> work) = 0;

    void Run(std::function<void()> work) { RunAfter({}, std::move(work)); }
};

}  // namespace Vantle::inline Platform
