#pragma once

#include <string>

#include "engine/json.h"
#include "platform/placement/local_frame.h"

namespace Vantle::Testing {

// The document of an item that stands so many metres from where the fake location service begins.
inline Json PlacedDocument(const std::string& id, const std::string& type, double east, double north) {
    static const LocalFrame home(Location(52.52, 13.405));
    const Location place = home.LocationAt({east, north});
    return {{"_id", id},
            {"type", type},
            {"geometry", {{"type", "Point"}, {"coordinates", {place.longitude, place.latitude}}}},
            {"properties", {{"name", id}}}};
}

}  // namespace Vantle::Testing
