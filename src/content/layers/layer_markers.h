#pragma once

#include "engine/math.h"

namespace Vantle::Layers {

class Layer;

// The sign that stands before a layer's name, for the signed-in user.
enum class LayerMarker { None, Hash, Group, Locked };

LayerMarker MarkerOf(const Layer* layer);

inline Color WithAlpha(Color color, float alpha) {
    return {Vec3(color), alpha};
}

}  // namespace Vantle::Layers
