/*
 * A gyroscope whose presence and attitude are set by the test.
 */
#pragma once

#include <optional>

#include "platform/gyroscope.h"

namespace Vantle::Testing {

struct FakeGyroscope : Gyroscope {
    bool available() const override { return present; }
    // The interval doubles as the switch: it is empty until Enable is called, and any value, even
    // 0, counts as enabled.
    bool enabled() const override { return updateInterval.has_value(); }
    void Enable(float updateIntervalSeconds) override { updateInterval = updateIntervalSeconds; }
    Quat attitude() const override { return reading; }

    bool present = true;
    std::optional<float> updateInterval;
    Quat reading = NO_ROTATION;
};

}  // namespace Vantle::Testing
