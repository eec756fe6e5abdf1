#pragma once

#include "engine/event.h"
#include "records/layer.h"
#include "records/layer_like_set.h"
#include "records/layer_reference_set.h"

namespace Vantle::Layers {

class LayerSet : public LayerLikeSet<Layer> {
public:
    using LayerLikeSet::LayerLikeSet;
    LayerSet() = default;
    explicit LayerSet(const LayerReferenceSet& references) { Add(references); }

    using LayerLikeSet::Add;
    // A new layer for each reference, with nothing but its id and type.
    LayerSet& Add(const LayerReferenceSet& references);

    // The display names, where other sets give ids.
    std::string ToString() const override;
};

using LayersChangeEvent = Event<const LayerSet&>;

}  // namespace Vantle::Layers
