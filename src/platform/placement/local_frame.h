#pragma once

#include <memory>

#include "platform/placement/location.h"

namespace GeographicLib {
class LocalCartesian;
}

namespace Vantle::inline Platform {

struct GroundOffset {
    double east = 0, north = 0;  // metres
};

// True east and north around one point of the WGS 84 ellipsoid.
class LocalFrame {
public:
    explicit LocalFrame(const Location& origin = {});

    GroundOffset OffsetOf(const Location& location) const;
    double DistanceTo(const Location& location) const;
    Location LocationAt(GroundOffset offset) const;

private:
    std::shared_ptr<const GeographicLib::LocalCartesian> frame_;
};

}  // namespace Vantle::inline Platform
