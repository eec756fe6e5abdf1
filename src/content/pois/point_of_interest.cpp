/*
 * Adds the subtype to the item's record, as null if there is none, and reads it back after the
 * base class has applied its own keys.
 */
#include "content/pois/point_of_interest.h"

#include "util/json_fields.h"

namespace Vantle::Tracking {

Json PointOfInterest::json() const {
    Json record = PlaceableObject::json();
    record["subType"] = StringOrNull(subType);
    return record;
}

void PointOfInterest::setJson(const Json& json) {
    PlaceableObject::setJson(json);
    Util::ReadField(json, "subType", subType);
}

}  // namespace Vantle::Tracking
