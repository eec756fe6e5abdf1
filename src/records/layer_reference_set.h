#pragma once

#include "records/layer_like_set.h"
#include "records/layer_reference.h"

namespace Vantle::Layers {

class Layer;

class LayerReferenceSet : public LayerLikeSet<LayerReference> {
public:
    static const LayerReferenceSet emptySet;

    using LayerLikeSet::LayerLikeSet;
    LayerReferenceSet() = default;
    // One reference, whose usage says whether the layer is a group or a favourite.
    explicit LayerReferenceSet(const Layer& layer);

    LayerReferenceSet favorites() const;
    LayerReferenceSet groups() const;
    LayerReferenceSet disabledPois() const;
    const LayerReferenceSet& notificationLayers() const { return emptySet; }
    static bool groupsAlwaysVisible();

    using LayerLikeSet::Add;
    LayerReferenceSet& Add(const LayerReferenceSet& other);

private:
    LayerReferenceSet Where(bool (LayerReference::*holds)() const) const;
};

}  // namespace Vantle::Layers
