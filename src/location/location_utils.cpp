#include "location/location_utils.h"

#include <cmath>

#include "platform/text.h"

namespace Vantle::Locations {
namespace {

std::optional<double> Coordinate(const Json& value) {
    const auto number =
        value.is_string() ? ParseNumber(value.get_ref<const std::string&>()) : AsNumber(value);
    return number && std::isfinite(*number) ? number : std::nullopt;
}

}  // namespace

Json LocationUtils::JSONFromLocation(const Location& location) {
    return {{"type", "Point"},
            {"coordinates", Json::array({NumberText(location.longitude), NumberText(location.latitude)})}};
}

Location LocationUtils::PositionFromJSON(const Json& point) {
    const Json& coordinates = Elements(At(point, "coordinates"));
    if (AsString(At(point, "type")) != "Point" || coordinates.size() < 2) return {};
    const auto longitude = Coordinate(coordinates[0]), latitude = Coordinate(coordinates[1]);
    if (!longitude || !latitude || std::abs(*latitude) > 90) return {};
    Location location(*latitude, *longitude);
    location.altitudeMode = AltitudeMode::Ignore;
    return location;
}

bool LocationUtils::Equals(const Location& a, const Location& b) {
    return NumberText(a.latitude) == NumberText(b.latitude) &&
           NumberText(a.longitude) == NumberText(b.longitude);
}

}  // namespace Vantle::Locations
