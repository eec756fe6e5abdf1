/*
 * Turns the walker's place into a reading about once a second, while the service is started and
 * allowed.
 */
#include "device/simulated_location.h"

namespace Vantle::Desktop {

LocationServiceStatus SimulatedLocation::status() const {
    if (!started_ || !allowed_()) return LocationServiceStatus::Stopped;
    return LocationServiceStatus::Running;
}

void SimulatedLocation::Update(double secondsSince1970) {
    if (walker_.elapsedSeconds < nextReadingAt_ || status() != LocationServiceStatus::Running) return;
    // Counted from this reading, not from when it was due: one taken at 1.3 puts the next at 2.3.
    // While stopped this doesn't move on, so a reading comes with the first update after the
    // service runs.
    nextReadingAt_ = walker_.elapsedSeconds + 1;
    const Location here = home_.LocationAt({walker_.position.x, walker_.position.z});
    reading_ = {.latitude = here.latitude,
                .longitude = here.longitude,
                .horizontalAccuracy = 1,
                .timestampSeconds = secondsSince1970};
}

}  // namespace Vantle::Desktop
