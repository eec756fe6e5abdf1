#pragma once

#include <functional>

namespace Vantle::Testing {

// Runs the Qt event loop until the condition holds. False when it does not within the limit.
[[nodiscard]] bool WaitFor(const std::function<bool()>& condition, double limitSeconds = 60);

}  // namespace Vantle::Testing
