#pragma once

#include <QQuick3DGeometry>
#include <vector>

#include "engine/math.h"

namespace Vantle::Desktop {

// A flat four-sided patch, on which the shader paints a sphere, a picture or a glow.
struct Sprite {
    // In the order in which qml/world/shaders/sprite.frag knows them.
    enum class Style { Flat, Card, Globe, Dissolve, Glass, Glow, Star };

    Style style = Style::Flat;
    // In the camera's space. `right` and `up` lead from the centre to the edges of the body.
    Vec3 center{0}, right{0}, up{0};
    float reach = 1;  // how far the patch extends, in radii of the body
    Color color = WHITE;
    float flash = 0;
    Vec3 parameters{0};  // the style's own
    Area picture;        // in the atlas
};

// All sprites as one mesh, drawn in the order given.
class SpriteGeometry : public QQuick3DGeometry {
public:
    SpriteGeometry();

    void Show(const std::vector<Sprite>& sprites);
};

}  // namespace Vantle::Desktop
