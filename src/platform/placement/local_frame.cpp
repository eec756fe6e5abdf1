#include "platform/placement/local_frame.h"

#include <GeographicLib/Geodesic.hpp>
#include <GeographicLib/LocalCartesian.hpp>
#include <cmath>

namespace Vantle::inline Platform {
namespace {

// The ground falls this far below the tangent plane about 100 km out.
constexpr double MAX_DROP_METRES = 800;

}  // namespace

LocalFrame::LocalFrame(const Location& origin)
    : frame_(std::make_shared<GeographicLib::LocalCartesian>(origin.latitude, origin.longitude)) {}

GroundOffset LocalFrame::OffsetOf(const Location& location) const {
    double east, north, up;
    frame_->Forward(location.latitude, location.longitude, 0, east, north, up);
    if (up > -MAX_DROP_METRES) return {east, north};

    // The plane would fold the far side of the earth back onto the origin.
    double distance, azimuth, finalAzimuth;
    GeographicLib::Geodesic::WGS84().Inverse(frame_->LatitudeOrigin(), frame_->LongitudeOrigin(),
                                             location.latitude, location.longitude, distance, azimuth,
                                             finalAzimuth);
    GeographicLib::Math::sincosd(azimuth, east, north);
    return {distance * east, distance * north};
}

double LocalFrame::DistanceTo(const Location& location) const {
    const auto [east, north] = OffsetOf(location);
    return std::sqrt(east * east + north * north);
}

Location LocalFrame::LocationAt(GroundOffset offset) const {
    double latitude, longitude, height;
    frame_->Reverse(offset.east, offset.north, 0, latitude, longitude, height);
    return {latitude, longitude};
}

}  // namespace Vantle::inline Platform
