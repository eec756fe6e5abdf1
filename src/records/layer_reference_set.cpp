/*
 * Builds a set from one layer and picks subsets by a test on each reference. A subset is a new set
 * that shares its elements with the original, so a change to a reference shows in both.
 */
#include "records/layer_reference_set.h"

#include "content/layers/layers_manager.h"
#include "records/layer.h"

namespace Vantle::Layers {

const LayerReferenceSet LayerReferenceSet::emptySet;

LayerReferenceSet::LayerReferenceSet(const Layer& layer) {
    const auto reference = layer.ToReference();
    if (layer.isGroup()) {
        // The group test comes first, so a favourite group is marked "group" and does not turn up
        // in favorites().
        reference->usage = "group";
    } else if (layer.isFavorite()) {
        reference->usage = "favorite";
    }
    Add(reference);
}

LayerReferenceSet LayerReferenceSet::favorites() const {
    return Where(&LayerReference::isFavorite);
}

LayerReferenceSet LayerReferenceSet::groups() const {
    return Where(&LayerReference::isGroup);
}

LayerReferenceSet LayerReferenceSet::disabledPois() const {
    return Where(&LayerReference::isDisabledPoi);
}

bool LayerReferenceSet::groupsAlwaysVisible() {
    // False as long as there is no manager.
    return LayersManager::instance && LayersManager::instance->groupsAlwaysVisible;
}

LayerReferenceSet& LayerReferenceSet::Add(const LayerReferenceSet& other) {
    LayerLikeSet::Add(other);
    return *this;
}

LayerReferenceSet LayerReferenceSet::Where(bool (LayerReference::*holds)() const) const {
    LayerReferenceSet subset;
    for (const auto& reference : *this) {
        // Calling through the member pointer still honours virtual overrides.
        if ((*reference.*holds)()) subset.Add(reference);
    }
    return subset;
}

}  // namespace Vantle::Layers
