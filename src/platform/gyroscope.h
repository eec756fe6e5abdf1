#pragma once

#include "engine/math.h"
#include "platform/port.h"

namespace Vantle::inline Platform {

class Gyroscope : public Port {
public:
    virtual bool available() const = 0;
    virtual bool enabled() const = 0;
    virtual void Enable(float updateIntervalSeconds) = 0;
    // In the sensor's own right-handed frame, whose z axis points up.
    virtual Quat attitude() const = 0;
};

}  // namespace Vantle::inline Platform
