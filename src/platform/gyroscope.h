#pragma once

#include "engine/math.h"
#include "platform/port.h"

namespace Vantle::inline Platform {

// The first times an attitude times the second is the camera's rotation in the scene. Written w, x, y, z.
inline constexpr Quat SENSOR_TO_SCENE{0.5f, 0.5f, 0.5f, -0.5f};
inline constexpr Quat CAMERA_TO_DEVICE{0, 0, 0, 1};

class Gyroscope : public Port {
public:
    virtual bool available() const = 0;
    virtual bool enabled() const = 0;
    virtual void Enable(float updateIntervalSeconds) = 0;
    // In the sensor's own right-handed frame, whose z axis points up.
    virtual Quat attitude() const = 0;
};

}  // namespace Vantle::inline Platform
