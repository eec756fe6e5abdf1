#include "device/walker.h"

#include <algorithm>

namespace Vantle::Desktop {
namespace {

constexpr float MAX_PITCH = 80;
// After a frame that hung, the walker takes a long step rather than a leap.
constexpr float MAX_STEP_SECONDS = 0.25f;

}  // namespace

void Walker::Advance(float seconds, const std::function<bool(std::string_view)>& held) {
    elapsedSeconds += seconds;
    seconds = std::min(seconds, MAX_STEP_SECONDS);
    const auto axis = [&](std::string_view plus, std::string_view minus) {
        return static_cast<float>(held(plus) - held(minus));
    };
    heading = NormalizeDegrees(heading + axis("right", "left") * DEGREES_PER_SECOND * seconds);
    pitch = std::clamp(pitch + axis("down", "up") * DEGREES_PER_SECOND * seconds, -MAX_PITCH, MAX_PITCH);

    const Vec3 way{axis("d", "a"), 0, axis("w", "s")};
    if (way == Vec3(0)) return;
    position += RotationFromAngles({0, heading, 0}) * glm::normalize(way) * METRES_PER_SECOND * seconds;
}

}  // namespace Vantle::Desktop
