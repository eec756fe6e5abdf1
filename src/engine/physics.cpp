/*
 * Tests the enabled colliders against a swept box or against each other. Colliders enter and leave
 * one shared list as they are switched on and off, and both casts and overlap reports turn its
 * entries into world-space volumes on the spot, so nothing stored has to follow a moving object.
 * ReportOverlaps compares the pairs it finds with those of its previous call and tells both
 * objects about the difference.
 */
#include "engine/physics.h"

#include <algorithm>

#include "engine/scene.h"
#include "engine/shapes.h"

namespace Vantle::inline Engine {
namespace {

Volume VolumeOf(const Collider& collider, Vec3 viewpoint) {
    const SceneObject& object = collider.object();
    const Vec3 center = object.TransformPoint(collider.center), scale = glm::abs(object.worldScale());
    if (collider.shape == Collider::Shape::Box)
        return Box{center, collider.halfExtents * scale, object.rotation()};
    if (collider.shape == Collider::Shape::Billboard)
        return Box{center, collider.halfExtents * scale, RotationToward(center - viewpoint)};
    // A sphere stays round, so the largest scale counts: radius 0.5 at scale (1, 3, 2) becomes
    // 1.5.
    return Sphere{center, collider.radius * std::max({scale.x, scale.y, scale.z})};
}

}  // namespace

void Collider::WhenEnabled() {
    auto& colliders = scene().physics().colliders_;
    slot_ = colliders.size();
    colliders.push_back(this);
}

void Collider::WhenDisabled() {
    auto& colliders = scene().physics().colliders_;
    // The last collider fills the gap, which changes the list's order. Its slot has to change with
    // it, or its own removal would hit a wrong entry.
    colliders.back()->slot_ = slot_;
    colliders[slot_] = colliders.back();
    colliders.pop_back();
}

std::optional<CastHit> Physics::RayCast(const Ray& ray, std::string_view layer, float maxDistance) const {
    // A ray is a box of no size whose forward axis is turned onto the ray.
    return BoxCast(ray.origin, Vec3(0), Quat(FORWARD, ray.direction), layer, maxDistance);
}

std::optional<CastHit> Physics::BoxCast(Vec3 center, Vec3 halfExtents, Quat rotation, std::string_view layer,
                                        float maxDistance) const {
    const Box box{center, halfExtents, rotation};
    std::optional<CastHit> nearest;
    for (Collider* collider : colliders_) {
        if (collider->object().layer != layer) continue;
        const auto distance = SweepDistance(box, VolumeOf(*collider, center));
        if (!distance || *distance < 0 || *distance > maxDistance) continue;
        // With the limit lowered, only a collider at least as near can replace this one.
        maxDistance = *distance;
        nearest = CastHit{collider, *distance};
    }
    return nearest;
}

void Physics::ReportOverlaps() {
    std::vector<Overlap> current;
    for (Collider* roamer : colliders_) {
        if (!roamer->roams) continue;
        const Vec3 viewpoint = roamer->object().position();
        const Volume volume = VolumeOf(*roamer, viewpoint);
        for (Collider* other : colliders_) {
            // Skipping whatever roams also skips the roamer itself.
            if (other->roams || !(roamer->isTrigger || other->isTrigger)) continue;
            if (Overlapping(volume, VolumeOf(*other, viewpoint))) current.push_back({roamer, other});
        }
    }

    const auto report = [](const std::vector<Overlap>& overlaps, const std::vector<Overlap>& except,
                           void (Component::*hook)(Collider&)) {
        const auto tell = [hook](const Collider& told, Collider& about) {
            const auto& components = told.object().components_;
            // Goes by index, since a hook may attach components and make this vector grow.
            for (std::size_t i = 0; i < components.size(); ++i) {
                Component& component = *components[i];
                if (component.running_) LogFailures("trigger", [&] { (component.*hook)(about); });
            }
        };
        for (const Overlap& overlap : overlaps) {
            if (!overlap.roamer || !overlap.other || std::ranges::find(except, overlap) != except.end())
                continue;
            tell(*overlap.roamer, *overlap.other);
            tell(*overlap.other, *overlap.roamer);
        }
    };
    // Both lists are complete before the first hook runs, because a hook may switch colliders and
    // so change colliders_.
    const auto previous = std::exchange(overlaps_, std::move(current));
    report(previous, overlaps_, &Component::WhenTriggerLeft);
    report(overlaps_, previous, &Component::WhenTriggerEntered);
}

}  // namespace Vantle::inline Engine
