/*
 * Supplies location readings that outlast gaps in the device's service: a fresh reading replaces
 * the stored one, and Reset stores and announces a zero position stamped with the scene's time.
 */
#include "location/vantle_location_provider.h"

#include "engine/scene.h"
#include "platform/ports.h"
#include "util/time_util.h"

namespace Vantle::Locations {

LocationReading AsylumReading(const Scene& scene) {
    // Multiplying before the cast keeps any fraction of a second as milliseconds: 1.5 gives 1500.
    return {.timestamp = static_cast<std::int64_t>(Util::TimeUtil::DateTimeToUnixTime(scene.now()) * 1000)};
}

void VantleARPositionProvider::WhenWoken() {
    PositionProvider::WhenWoken();
    instance = this;
}

VantleLocationProvider::VantleLocationProvider(Scene& scene)
    : DeviceLocationProvider(scene.ports().location), scene_(scene) {}

std::optional<LocationReading> VantleLocationProvider::ReadLocation() {
    if (!started()) return std::nullopt;
    if (const auto reading = DeviceLocationProvider::ReadLocation()) lastReading = *reading;
    return lastReading;
}

void VantleLocationProvider::SetLastReading(const LocationReading& reading) {
    lastReading = reading;
    Advance(reading);
}

void VantleLocationProvider::Reset() {
    SetLastReading(AsylumReading(scene_));
}

}  // namespace Vantle::Locations
