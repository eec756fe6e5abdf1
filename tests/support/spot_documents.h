#pragma once

#include <string>

#include "engine/json.h"
#include "platform/placement/local_frame.h"

namespace Vantle::Testing {

// So many metres from where the fake location service begins.
inline Location FromHome(double east, double north) {
    return LocalFrame({52.52, 13.405}).LocationAt({east, north});
}

inline Json PointOf(const Location& location) {
    return {{"type", "Point"}, {"coordinates", Json::array({location.longitude, location.latitude})}};
}

// The least that the server publishes of a spot, with `more` laid over it.
inline Json SpotDocument(double east, double north, const Json& more = Json::object()) {
    Json document = {{"type", "spot"}, {"geometry", PointOf(FromHome(east, north))}};
    document.update(more);
    return document;
}

// The same for an item of any type, named after its id.
inline Json PlacedDocument(const std::string& id, const std::string& type, double east, double north) {
    return SpotDocument(east, north, {{"_id", id}, {"type", type}, {"properties", {{"name", id}}}});
}

inline Json Appearance(const std::string& previewUri, const std::string& representation = "sphere") {
    return {{"appearance", {{"preview", {{"uri", previewUri}}}, {"representation", representation}}}};
}

}  // namespace Vantle::Testing
