/*
 * Picks the sign for a layer: public wins over group, a group is locked when the user may not drop
 * spots there, and null gets none.
 */
#include "content/layers/layer_markers.h"

#include "records/layer.h"
#include "users/user_manager.h"

namespace Vantle::Layers {

LayerMarker MarkerOf(const Layer* layer) {
    if (layer && layer->isPublic()) return LayerMarker::Hash;
    if (!layer || !layer->isGroup()) return LayerMarker::None;
    const bool canDrop = layer->AllowsSpotDrops(Users::UserManager::instance->user()->userId);
    return canDrop ? LayerMarker::Group : LayerMarker::Locked;
}

}  // namespace Vantle::Layers
