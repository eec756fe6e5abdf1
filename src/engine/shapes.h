#pragma once

#include <optional>
#include <variant>

#include "engine/math.h"

// The geometry under casts and triggers, in world space.
namespace Vantle::inline Engine {

struct Sphere {
    Vec3 center;
    float radius;
};

struct Box {
    Vec3 center;
    Vec3 halfExtents;
    Quat rotation;
};

using Volume = std::variant<Sphere, Box>;

bool Overlapping(const Volume& a, const Volume& b);
// How far the box moves along its forward axis until it touches the target; negative when it is past
// that point already. None when it never does.
std::optional<float> SweepDistance(const Box& box, const Volume& target);

}  // namespace Vantle::inline Engine
