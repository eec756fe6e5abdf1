#include "platform/placement/location.h"

#include <fmt/format.h>

#include "platform/placement/local_frame.h"

namespace Vantle::inline Platform {

std::string LocationReading::ToString() const {
    return fmt::format("({}, {}, {}m, accuracy {}m)", latitude, longitude, altitude, accuracy);
}

double HorizontalDistance(const Location& from, const Location& to) {
    return LocalFrame(from).DistanceTo(to);
}

}  // namespace Vantle::inline Platform
