/*
 * Fills a set of layers from references and lists it by display names.
 */
#include "records/layer_set.h"

#include "platform/text.h"

namespace Vantle::Layers {

LayerSet& LayerSet::Add(const LayerReferenceSet& references) {
    // The new layer replaces one with the same id, whose name, admins and permissions leave the
    // set with it.
    for (const auto& reference : references) Add(std::make_shared<Layer>(*reference));
    return *this;
}

std::string LayerSet::ToString() const {
    std::vector<std::string> names;
    for (const auto& layer : *this) names.push_back(layer->displayName());
    return Join(names, ", ");
}

}  // namespace Vantle::Layers
