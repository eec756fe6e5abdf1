/*
 * Converts an ad to and from JSON, with the name nested under "properties", and empties fields
 * listed by name.
 */
#include "content/ads/ad.h"

namespace Vantle::Ads {

Json Ad::json() const {
    return {{"_id", id}, {"properties", {{"name", name}}}, {"context", context.json()}};
}

void Ad::setJson(const Json& fields) {
    // A key that yields no string leaves the current value in place.
    id = AsString(At(fields, "_id")).value_or(id);
    name = AsString(At(At(fields, "properties"), "name")).value_or(name);
    context.setJson(At(fields, "context"));
}

void Ad::ClearFields(const Json& cleared) {
    // Names other than these two are ignored.
    for (const Json& field : Elements(cleared)) {
        if (field == "name") name.clear();
        if (field == "context") context = {};
    }
}

}  // namespace Vantle::Ads
