#pragma once

#include <cstdint>
#include <string>

#include "platform/location_service.h"

namespace Vantle::inline Platform {

struct LocationReading {
    // An empty reading stands where there is none yet.
    bool empty() const { return timestamp <= 0; }
    std::string ToString() const;
    bool operator==(const LocationReading&) const = default;

    double latitude = 0, longitude = 0;  // degrees
    double altitude = 0, accuracy = 0;   // metres
    std::int32_t floor = 0;
    std::int64_t timestamp = 0;  // milliseconds since 1970, UTC
};

enum class AltitudeMode {
    GroundRelative,
    Ignore,  // at eye height, whatever the altitude
};

struct Location {
    Location() = default;
    Location(double latitude, double longitude, double altitude = 0)
        : latitude(latitude), longitude(longitude), altitude(altitude) {}
    // Implicit: a reading serves wherever a position is asked for.
    Location(const LocationReading& reading)
        : Location(reading.latitude, reading.longitude, reading.altitude) {}

    double latitude = 0, longitude = 0;  // degrees
    double altitude = 0;                 // metres
    AltitudeMode altitudeMode = AltitudeMode::GroundRelative;
    std::string label;
};

// Metres over the ground, altitude ignored.
double HorizontalDistance(const Location& from, const Location& to);

}  // namespace Vantle::inline Platform
