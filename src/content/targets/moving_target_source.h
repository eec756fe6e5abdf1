#pragma once

#include "content/placeables/placeable_object_source.h"

namespace Vantle::Tracking {

// Has the tracker's subscription follow the user.
class MovingTargetSource : public PlaceableObjectSource {
public:
    void RetrieveObjectsForLocation(const Location& location) override;
};

}  // namespace Vantle::Tracking
