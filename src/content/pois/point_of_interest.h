#pragma once

#include <map>
#include <optional>
#include <string>

#include "content/placeables/placeable_object.h"

namespace Vantle::Tracking {

// An item that an outside service supplies. Its kinds are in poi_kinds.h.
class PointOfInterest : public PlaceableObject {
public:
    std::string type() const override { return "poi"; }
    Json json() const override;
    void setJson(const Json& json) override;

    std::optional<std::string> subType;  // the service's own category
    bool dirty = false;                  // during a merge: the answer has not named it yet
};

using PointOfInterestCollection = std::map<std::string, Handle<PointOfInterest>>;

}  // namespace Vantle::Tracking
