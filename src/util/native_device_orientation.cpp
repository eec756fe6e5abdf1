#include "util/native_device_orientation.h"

#include <cmath>

namespace Vantle::Util {
namespace {

constexpr float UPDATE_INTERVAL_SECONDS = 0.0167f;

}  // namespace

void NativeDeviceOrientation::InitGyroscope(Gyroscope& gyroscope) {
    if (gyroscope.available() && !gyroscope.enabled()) gyroscope.Enable(UPDATE_INTERVAL_SECONDS);
    gyroInitialized = true;
}

Quat NativeDeviceOrientation::Raw(Gyroscope& gyroscope) {
    if (!gyroInitialized) InitGyroscope(gyroscope);
    return gyroscope.available() ? SENSOR_TO_SCENE * gyroscope.attitude() * CAMERA_TO_DEVICE : NO_ROTATION;
}

float NativeDeviceOrientation::Roll(Gyroscope& gyroscope) {
    // With the shortest swing of the forward axis taken out, what is left of a rotation is its z and w.
    const Quat attitude = Raw(gyroscope);
    return NormalizeDegrees(glm::degrees(2 * std::atan2(attitude.z, attitude.w)));
}

DeviceOrientation NativeDeviceOrientation::AngleToOrientation(float degrees) {
    if (degrees >= 45 && degrees < 135) return DeviceOrientation::LandscapeLeft;
    if (degrees >= 135 && degrees < 225) return DeviceOrientation::PortraitUpsideDown;
    if (degrees >= 225 && degrees < 315) return DeviceOrientation::LandscapeRight;
    return DeviceOrientation::Portrait;
}

}  // namespace Vantle::Util
