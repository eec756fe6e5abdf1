#include "platform/placement/location_provider.h"

#include <cmath>
#include <utility>

namespace Vantle::inline Platform {

void DeviceLocationProvider::Start() {
    started_ = true;
    service_.Start();
}

void DeviceLocationProvider::Update() {
    const std::optional<LocationReading> reading = ReadLocation();
    if (!reading || reading->empty() || reading->timestamp == readTimestamp_) return;
    readTimestamp_ = reading->timestamp;
    if (*reading != current_) Advance(*reading);
}

std::optional<LocationReading> DeviceLocationProvider::ReadLocation() {
    if (!started_ || service_.status() != LocationServiceStatus::Running) return std::nullopt;
    const std::optional<DeviceLocation> data = service_.lastLocation();
    if (!data || !(std::abs(data->latitude) <= 90) || !std::isfinite(data->longitude)) return std::nullopt;
    return LocationReading{.latitude = data->latitude,
                           .longitude = data->longitude,
                           .altitude = data->altitude,
                           .accuracy = data->horizontalAccuracy,
                           .floor = -1,
                           .timestamp = std::llround(data->timestampSeconds * 1000)};
}

void DeviceLocationProvider::Advance(const LocationReading& reading) {
    last_ = std::exchange(current_, reading);
    // Copies, because a listener may advance again.
    OnLocationUpdated.Raise(LocationReading(current_), LocationReading(last_));
}

}  // namespace Vantle::inline Platform
