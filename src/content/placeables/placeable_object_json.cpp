/*
 * Turns an item into its JSON record and applies such a record, or a list of cleared keys, to a
 * live item. Reading is partial: a top-level key that is absent leaves its fields alone, so
 * setJson serves new items as well as later changes. Position and look go through their setters,
 * which act on a change as well as store it. Listeners of OnUpdate are told once, after the fields
 * have been set.
 */
#include <algorithm>
#include <limits>

#include "content/placeables/placeable_object.h"
#include "location/location_utils.h"
#include "platform/text.h"
#include "util/json_fields.h"

namespace Vantle {
namespace {

using Locations::LocationUtils;

bool HasText(const std::optional<std::string>& text) {
    return text && !IsBlank(*text);
}

// Casting a double beyond the range of float is undefined, so the number is clamped first: 1e300
// becomes about 3.4e38.
std::optional<float> AsFloat(const Json& value) {
    constexpr double LIMIT = std::numeric_limits<float>::max();
    const auto number = AsNumber(value);
    return number ? std::optional(static_cast<float>(std::clamp(*number, -LIMIT, LIMIT))) : std::nullopt;
}

}  // namespace

Json PlaceableObject::json() const {
    Json json = {{"_id", id}, {"type", type()}, {"geometry", LocationUtils::JSONFromLocation(location_)}};
    // By way of its text, so that 0.1 does not travel as 0.10000000149.
    if (range) json["range"] = ParseNumber(NumberText(*range)).value_or(0);
    if (showOnMaps) json["showOnMaps"] = *showOnMaps;
    json["properties"]["name"] = name();
    if (uri && !uri->empty()) json["properties"]["uri"] = *uri;
    json["layers"] = layers.json();
    if (HasText(previewUri)) json["appearance"]["preview"]["uri"] = *previewUri;
    if (HasText(representationId_)) json["appearance"]["representation"] = *representationId_;
    return json;
}

void PlaceableObject::setJson(const Json& json) {
    if (auto newId = AsString(At(json, "_id"))) id = std::move(*newId);
    if (Has(json, "createdAt")) createdAt = Util::TimeUtil::JsonToDateTime(At(json, "createdAt"));
    if (Has(json, "updatedAt")) updatedAt = Util::TimeUtil::JsonToDateTime(At(json, "updatedAt"));
    if (Has(json, "geometry")) {
        Location position = LocationUtils::PositionFromJSON(At(json, "geometry"));
        // The label comes from the name, not the geometry. It is carried over because setLocation
        // takes a whole Location and the record may bring no name.
        position.label = location_.label;
        setLocation(std::move(position));
    }
    // A present key whose value gives no number clears the range.
    if (Has(json, "range")) range = AsFloat(At(json, "range"));
    if (Has(json, "showOnMaps")) showOnMaps = AsBool(At(json, "showOnMaps"));

    const Json& properties = At(json, "properties");
    if (auto newName = AsString(At(properties, "name"))) {
        // Copied before the next line moves the text away.
        location_.label = *newName;
        setName(std::move(*newName));
    }
    Util::ReadField(properties, "uri", uri);
    if (Has(json, "layers")) layers.setJson(At(json, "layers"));
    if (Has(json, "appearance")) {
        const Json& appearance = At(json, "appearance");
        // The appearance is replaced as a whole: a record with only a preview in it also drops the
        // representation id.
        previewUri = AsString(At(At(appearance, "preview"), "uri"));
        setRepresentationId(AsString(At(appearance, "representation")));
    }
    OnUpdate.Raise();
}

void PlaceableObject::ClearFields(const Json& cleared) {
    if (!cleared.is_array()) return;
    // "appearance" is the one key acted on here; OnUpdate is raised for the others too.
    if (std::find(cleared.begin(), cleared.end(), "appearance") != cleared.end()) {
        previewUri.reset();
        setRepresentationId(std::nullopt);
    }
    OnUpdate.Raise();
}

}  // namespace Vantle
