/*
 * Turns a context into JSON and back: the type and ref keys are written even when unset, the other
 * three only when set, and absent keys leave fields unchanged.
 */
#include "util/context.h"

#include "util/json_fields.h"

namespace Vantle::Util {

Json Context::json() const {
    Json object = {{"type", StringOrNull(type)}, {"ref", StringOrNull(reference)}};
    WriteIfSet(object, "name", name);
    WriteIfSet(object, "uri", uri);
    WriteIfSet(object, "path", path);
    return object;
}

void Context::setJson(const Json& object) {
    ReadField(object, "type", type);
    ReadField(object, "ref", reference);
    ReadField(object, "name", name);
    ReadField(object, "uri", uri);
    ReadField(object, "path", path);
}

}  // namespace Vantle::Util
