/*
 * Adds the agency name to the record of a transit item and derives the stop id.
 */
#include "content/pois/poi_kinds.h"

#include "platform/text.h"
#include "util/json_fields.h"

namespace Vantle::Plugins::GoogleTransit {

Json GoogleTransitPoi::json() const {
    Json record = PointOfInterest::json();
    record["properties"]["agencyName"] = StringOrNull(agencyName);
    return record;
}

void GoogleTransitPoi::setJson(const Json& json) {
    PointOfInterest::setJson(json);
    Util::ReadField(At(json, "properties"), "agencyName", agencyName);
    // Needs the id that the base call may just have set: "a:b:12" gives "12".
    stopId = Split(id, ':').back();
}

}  // namespace Vantle::Plugins::GoogleTransit
