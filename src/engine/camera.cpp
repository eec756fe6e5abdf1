/*
 * Converts between screen pixels, viewport fractions and world points, using the object's position
 * and rotation. Pixels become fractions first, so both directions share one view size.
 */
#include "engine/camera.h"

#include <cmath>

#include "engine/scene_object.h"
#include "platform/ports.h"
#include "platform/screen.h"

namespace Vantle::inline Engine {
namespace {

// The width and height of the view at a depth of one metre.
Vec2 ViewExtent(const Camera& camera) {
    // At least one pixel each way, so a screen of size zero causes no division by zero.
    const Vec2 size = glm::max(camera.pixelSize(), 1);
    // With a 90 degree field, tan(45) is 1 and the height is 2; an 800 by 400 screen is then 4
    // wide.
    return Vec2(size.x / size.y, 1) * (2 * std::tan(glm::radians(camera.verticalFieldOfView) / 2));
}

}  // namespace

PixelSize Camera::pixelSize() const {
    return ports().screen.size();
}

Vec3 Camera::ViewportPointToWorld(Vec3 point) const {
    const Vec3 local = Vec3((Vec2(point) - 0.5f) * ViewExtent(*this), 1) * point.z;
    return object().position() + object().rotation() * local;
}

Vec3 Camera::ScreenPointToWorld(Vec2 pixel, float depth) const {
    return ViewportPointToWorld(Vec3(pixel / Vec2(glm::max(pixelSize(), 1)), depth));
}

Ray Camera::ScreenPointToRay(Vec2 pixel) const {
    // Starts on the near plane, not at the camera itself.
    return {ScreenPointToWorld(pixel, nearClipPlane),
            glm::normalize(ScreenPointToWorld(pixel, farClipPlane) - object().position())};
}

Vec2 Camera::WorldToScreenPoint(Vec3 point) const {
    const Vec3 local = glm::inverse(object().rotation()) * (point - object().position());
    return (Vec2(local) / local.z / ViewExtent(*this) + 0.5f) * Vec2(pixelSize());
}

}  // namespace Vantle::inline Engine
