#pragma once

#include "engine/math.h"
#include "platform/gyroscope.h"

namespace Vantle::Util {

enum class DeviceOrientation { Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4 };

struct NativeDeviceOrientation {
    static inline bool gyroInitialized = false;

    static bool HasGyroscope(const Gyroscope& gyroscope) { return gyroscope.available(); }
    static void InitGyroscope(Gyroscope& gyroscope);
    // The device's attitude in the scene's frame.
    static Quat Raw(Gyroscope& gyroscope);
    // The twist about the viewing axis, in degrees from 0 up to 360.
    static float Roll(Gyroscope& gyroscope);
    static float Angle(Gyroscope& gyroscope) { return Roll(gyroscope); }
    static DeviceOrientation Orientation(Gyroscope& gyroscope) { return AngleToOrientation(Roll(gyroscope)); }
    static DeviceOrientation AngleToOrientation(float degrees);
};

}  // namespace Vantle::Util
