#pragma once

#include "engine/json.h"
#include "platform/placement/location.h"

namespace Vantle::Locations {

class LocationUtils {
public:
    // A GeoJSON point whose two coordinates are texts. Also takes a reading.
    static Json JSONFromLocation(const Location& location);
    // Coordinates may be numbers or texts. Whatever is not a point on earth gives latitude 0, longitude 0.
    static Location PositionFromJSON(const Json& point);
    // To the 15 digits that travel to the server.
    static bool Equals(const Location& a, const Location& b);
    static bool IsZero(const Location& location) { return location.latitude == 0 && location.longitude == 0; }
};

}  // namespace Vantle::Locations
