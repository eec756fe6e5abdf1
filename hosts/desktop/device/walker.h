#pragma once

#include <functional>
#include <string_view>

#include "platform/ar_session.h"

namespace Vantle::Desktop {

// The person who holds the simulated phone: walks with W A S D, turns and tilts with the arrow keys.
class Walker {
public:
    static constexpr float METRES_PER_SECOND = 5;
    static constexpr float DEGREES_PER_SECOND = 75;

    void Advance(float seconds, const std::function<bool(std::string_view key)>& held);
    ArPose pose() const { return {position, RotationFromAngles({pitch, heading, 0})}; }

    Vec3 position{0, EYE_HEIGHT, 0};
    float heading = 0;  // degrees clockwise from north
    float pitch = 0;    // degrees below the horizon
    double elapsedSeconds = 0;
};

}  // namespace Vantle::Desktop
