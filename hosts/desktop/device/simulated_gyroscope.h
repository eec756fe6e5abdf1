/*
 * Gives the AR session's rotation in the form of a gyroscope's attitude, and no rotation until it
 * is enabled.
 */
#pragma once

#include "platform/ar_session.h"
#include "platform/gyroscope.h"

namespace Vantle::Desktop {

// Turns with the simulated phone.
class SimulatedGyroscope : public Gyroscope {
public:
    explicit SimulatedGyroscope(const ArSession& session) : session_(session) {}

    bool available() const override { return true; }
    bool enabled() const override { return enabled_; }
    void Enable(float /*updateIntervalSeconds*/) override { enabled_ = true; }
    Quat attitude() const override {
        if (!enabled_) return NO_ROTATION;
        // Undoes both conversions in advance: SENSOR_TO_SCENE * attitude * CAMERA_TO_DEVICE gives
        // the session's rotation again.
        return glm::inverse(SENSOR_TO_SCENE) * session_.pose().rotation * glm::inverse(CAMERA_TO_DEVICE);
    }

private:
    const ArSession& session_;
    bool enabled_ = false;
};

}  // namespace Vantle::Desktop
