#pragma once

#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace Vantle::inline Engine {

// A sphere or a box that casts can hit, sized in its object's local space.
class Collider : public Component {
public:
    // A billboard is a box that turns toward whatever tests it, as a flat picture does toward the camera.
    enum class Shape { Sphere, Box, Billboard };

    Shape shape = Shape::Sphere;
    Vec3 center{0};
    float radius = 0.5f;
    Vec3 halfExtents{0.5f};
    // An overlap is reported, to the components of both objects, when one of the two is a trigger and
    // just one of them roams. Only a few colliders should roam (the camera's): each is tested against all.
    bool isTrigger = false;
    bool roams = false;

private:
    friend class Physics;
    void WhenEnabled() override;
    void WhenDisabled() override;

    std::size_t slot_ = 0;
};

struct CastHit {
    Handle<Collider> collider;
    float distance = 0;
};

// Casts and trigger volumes over the active colliders. A cast passes what it starts inside of.
class Physics {
public:
    static constexpr float UNLIMITED = std::numeric_limits<float>::infinity();

    std::optional<CastHit> RayCast(const Ray& ray, std::string_view layer,
                                   float maxDistance = UNLIMITED) const;
    // Sweeps a box along its own forward axis.
    std::optional<CastHit> BoxCast(Vec3 center, Vec3 halfExtents, Quat rotation, std::string_view layer,
                                   float maxDistance = UNLIMITED) const;

private:
    friend class Collider;
    friend class Scene;
    struct Overlap {
        Handle<Collider> roamer, other;
        bool operator==(const Overlap&) const = default;
    };

    void ReportOverlaps();

    std::vector<Collider*> colliders_;
    std::vector<Overlap> overlaps_;
};

}  // namespace Vantle::inline Engine
