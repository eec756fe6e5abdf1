#pragma once

#include "engine/component.h"
#include "engine/math.h"

namespace Vantle::inline Engine {

// Looks along its object's forward axis and fills the screen. The view draws through the one that is active.
class Camera : public Component {
public:
    enum class ClearMode { Backdrop, SolidColor };

    PixelSize pixelSize() const;
    Ray ScreenPointToRay(Vec2 pixel) const;
    // `depth` is metres along the forward axis.
    Vec3 ScreenPointToWorld(Vec2 pixel, float depth) const;
    // x and y from 0 to 1 across the screen; z is the depth.
    Vec3 ViewportPointToWorld(Vec3 point) const;
    Vec2 WorldToScreenPoint(Vec3 point) const;

    float verticalFieldOfView = 60;  // degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    ClearMode clearMode = ClearMode::Backdrop;
    Color backgroundColor{0, 0, 0, 1};
};

}  // namespace Vantle::inline Engine
