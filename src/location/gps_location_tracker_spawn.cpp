#include <algorithm>
#include <cmath>
#include <numbers>

#include "location/gps_location_tracker.h"

namespace Vantle::Locations {
namespace {

constexpr double PI = std::numbers::pi_v<float>;

double Radians(double degrees) {
    return PI * degrees / 180;
}
double Degrees(double radians) {
    return radians / PI * 180;
}

}  // namespace

Location GpsLocationTracker::getSpawnPositionAlternative() const {
    const DeviceLocationProvider& provider = PositionProvider::instance->provider();
    Location location = provider.currentLocation();
    const double heading = Radians(provider.currentHeading());
    const double latitude = Radians(location.latitude);
    const double arc = (spawnDistance / 1000) / earthRadius;
    const double sine =
        std::sin(latitude) * std::cos(arc) + std::cos(latitude) * std::sin(arc) * std::cos(heading);
    const double newLatitude = std::asin(std::clamp(sine, -1.0, 1.0));
    const double turn = std::atan2(std::sin(heading) * std::sin(arc) * std::cos(latitude),
                                   std::cos(arc) - std::sin(latitude) * std::sin(newLatitude));
    location.latitude = Degrees(newLatitude);
    location.longitude = Degrees(Radians(location.longitude) + turn);
    return location;
}

Location GpsLocationTracker::getSpawnPosition() const {
    constexpr double RADIANS_PER_DEGREE = 0.01745329238474369;
    const DeviceLocationProvider& provider = PositionProvider::instance->provider();
    Location location = provider.currentLocation();
    const double fromEast = (90 - provider.currentHeading()) * 0.01745329252;
    const double step = 1 / (earthRadius * RADIANS_PER_DEGREE) / 1000 * spawnDistance;
    location.longitude += std::cos(fromEast) * step / std::cos(location.latitude * RADIANS_PER_DEGREE);
    location.latitude += std::sin(fromEast) * step;
    return location;
}

}  // namespace Vantle::Locations
