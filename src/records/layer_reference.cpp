/*
 * Adds the optional usage to the id and type that the base class reads and writes.
 */
#include "records/layer_reference.h"

#include "util/json_fields.h"

namespace Vantle::Layers {

Json LayerReference::json() const {
    Json object = LayerLike::json();
    Util::WriteIfSet(object, "usage", usage);
    return object;
}

void LayerReference::setJson(const Json& object) {
    LayerLike::setJson(object);
    Util::ReadField(object, "usage", usage);
}

}  // namespace Vantle::Layers
