/*
 * Builds the routes of the edit pages for placeable items. Most editors collect query parameters
 * and let WithQuery join them; one missing value makes the whole route none, so no page opens with
 * half its data. Some editors first check the item's class with a dynamic_cast and yield none for
 * another kind.
 */
#include "web/editors/content_editors.h"

#include <fmt/format.h>

#include "content/pois/poi_kinds.h"
#include "platform/text.h"

namespace Vantle::UI {
namespace {

using Path = ContentEditor::Path;
using Parameter = std::pair<std::string_view, std::optional<std::string>>;

// None when a value is missing.
Path WithQuery(std::string_view page, std::initializer_list<Parameter> parameters) {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : parameters) {
        if (!value) return std::nullopt;
        // Only values are escaped, so "R&B" cannot break the query apart; names must be plain
        // literals.
        pairs.push_back(fmt::format("{}={}", name, EscapeUriComponent(*value)));
    }
    return fmt::format("{}?{}", page, Join(pairs, "&"));
}

// An empty name counts as missing, so editors that use this give no route for a nameless item.
Parameter TitleOf(const PlaceableObject& item) {
    return {"title", item.name().empty() ? std::nullopt : std::optional(item.name())};
}

}  // namespace

Path SpotEditor::EditPath(const PlaceableObject& placeable) const {
    return "/spots/edit/" + placeable.id;
}

Path BandsintownEditor::EditPath(const PlaceableObject& placeable) const {
    // The cast only tests the kind; the values below come from the base class.
    if (!dynamic_cast<const Plugins::Bandsintown::BandsintownPoi*>(&placeable)) return std::nullopt;
    return WithQuery("/plugins/bandsintown/edit",
                     {TitleOf(placeable),
                      {"latitude", NumberText(placeable.location().latitude)},
                      {"longitude", NumberText(placeable.location().longitude)}});
}

Path DeutscheBahnEditor::EditPath(const PlaceableObject& placeable) const {
    return WithQuery("/plugins/deutschebahn/edit", {TitleOf(placeable), {"uri", placeable.uri}});
}

Path GoogleTransitEditor::EditPath(const PlaceableObject& placeable) const {
    const auto* stop = dynamic_cast<const Plugins::GoogleTransit::GoogleTransitPoi*>(&placeable);
    if (!stop) return std::nullopt;
    // A missing subType is sent as an empty agencyId and does not suppress the route.
    return WithQuery("/plugins/googletransit/edit", {TitleOf(placeable),
                                                     {"agencyId", stop->subType.value_or("")},
                                                     {"agencyName", stop->agencyName},
                                                     {"stopId", stop->stopId}});
}

Path WikipediaEditor::EditPath(const PlaceableObject& placeable) const {
    return WithQuery("/plugins/wikipedia/edit", {TitleOf(placeable), {"uri", placeable.uri}});
}

Path ZillowEditor::EditPath(const PlaceableObject& placeable) const {
    // No title is passed, so an item without a name can still have a route.
    if (!dynamic_cast<const Plugins::Zillow::ZillowPoi*>(&placeable)) return std::nullopt;
    return WithQuery("/plugins/zillow/edit/", {{"detailsUri", placeable.uri}});
}

}  // namespace Vantle::UI
