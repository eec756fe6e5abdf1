/*
 * Builds looks from prototypes and finds prototypes by id. The manager copies its list into a map
 * on waking, so lookups find nothing before that and ignore later changes to the list.
 */
#include "content/placeables/representation.h"

#include <stdexcept>

namespace Vantle {

Representation& RepresentationPrototype::Clone(SceneObject& parent) const {
    SceneObject& look = parent.Instantiate([this](SceneObject& object) {
        object.setName(type);
        // Added before `build` runs, which may rely on it; the return below needs it too.
        object.Add<Representation>(type);
        build(object);
    });
    return *look.component<Representation>();
}

void RepresentationsManager::WhenWoken() {
    instance = this;
    for (const RepresentationPrototype& look : allRepresentations) {
        if (!representations.emplace(look.type, look).second) {
            throw std::logic_error("Two looks have the id " + look.type);
        }
    }
}

const RepresentationPrototype* RepresentationsManager::GetRepresentation(
    const std::optional<std::string>& id) const {
    const auto look = id ? representations.find(*id) : representations.end();
    return look == representations.end() ? nullptr : &look->second;
}

}  // namespace Vantle
