#pragma once

#include <optional>

#include "platform/port.h"

namespace Vantle::inline Platform {

enum class LocationServiceStatus { Stopped, Initializing, Running, Failed };

struct DeviceLocation {
    double latitude = 0, longitude = 0;           // degrees
    double altitude = 0, horizontalAccuracy = 0;  // metres
    double timestampSeconds = 0;                  // since 1970, UTC
};

// The device's position and compass. Polled: a new reading has a new timestamp.
class LocationService : public Port {
public:
    virtual void Start() = 0;
    virtual LocationServiceStatus status() const = 0;
    virtual std::optional<DeviceLocation> lastLocation() const = 0;
    // Degrees clockwise from north.
    virtual double heading() const = 0;
};

}  // namespace Vantle::inline Platform
