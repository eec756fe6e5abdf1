#pragma once

#include <chrono>

namespace Vantle::inline Engine {

// A point in time, UTC.
using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

// The time of one frame, as the host hands it in.
struct Clocks {
    double appSeconds = 0;   // stands still while the app is paused
    double realSeconds = 0;  // since launch
    DateTime wall{};
};

}  // namespace Vantle::inline Engine
