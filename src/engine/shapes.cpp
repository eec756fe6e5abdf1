#include "engine/shapes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Vantle::inline Engine {
namespace {

// The stretch of a box's way along its forward axis during which it touches something.
struct Contact {
    float from = -std::numeric_limits<float>::infinity();
    float to = std::numeric_limits<float>::infinity();
};

std::optional<Contact> ContactWith(const Box& box, const Sphere& sphere) {
    const Vec3 center = glm::inverse(box.rotation) * (sphere.center - box.center);
    const Vec2 aside = glm::max(glm::abs(Vec2(center)) - Vec2(box.halfExtents), 0.0f);
    const float remaining = sphere.radius * sphere.radius - glm::dot(aside, aside);
    if (!(remaining >= 0)) return std::nullopt;
    const float reach = box.halfExtents.z + std::sqrt(remaining);
    return Contact{center.z - reach, center.z + reach};
}

// Two boxes touch when their shadows overlap on every axis of either and on every cross of two such.
std::optional<Contact> ContactWith(const Box& box, const Box& other) {
    const glm::mat3 own = glm::mat3_cast(box.rotation), others = glm::mat3_cast(other.rotation);
    Contact contact;
    const auto narrow = [&](Vec3 axis) {
        if (glm::dot(axis, axis) < 1e-8f) return true;
        const float reach = glm::dot(glm::abs(axis * own), box.halfExtents) +
                            glm::dot(glm::abs(axis * others), other.halfExtents);
        const float gap = glm::dot(other.center - box.center, axis), speed = glm::dot(own[2], axis);
        if (std::abs(speed) < 1e-6f) return std::abs(gap) <= reach;
        const float a = (gap - reach) / speed, b = (gap + reach) / speed;
        contact = {std::max(contact.from, std::min(a, b)), std::min(contact.to, std::max(a, b))};
        return contact.from <= contact.to;
    };
    for (int i = 0; i < 3; ++i) {
        if (!narrow(own[i]) || !narrow(others[i])) return std::nullopt;
        for (int j = 0; j < 3; ++j) {
            if (!narrow(glm::cross(own[i], others[j]))) return std::nullopt;
        }
    }
    return contact;
}

std::optional<Contact> ContactWithVolume(const Box& box, const Volume& target) {
    return std::visit([&](const auto& shape) { return ContactWith(box, shape); }, target);
}

}  // namespace

bool Overlapping(const Volume& a, const Volume& b) {
    if (const Box* box = std::get_if<Box>(&a)) {
        const auto contact = ContactWithVolume(*box, b);
        return contact && contact->from <= 0 && contact->to >= 0;
    }
    if (std::holds_alternative<Box>(b)) return Overlapping(b, a);
    const Sphere &first = std::get<Sphere>(a), &second = std::get<Sphere>(b);
    return glm::distance(first.center, second.center) <= first.radius + second.radius;
}

std::optional<float> SweepDistance(const Box& box, const Volume& target) {
    const auto contact = ContactWithVolume(box, target);
    return contact ? std::optional(contact->from) : std::nullopt;
}

}  // namespace Vantle::inline Engine
