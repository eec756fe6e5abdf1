/*
 * Builds rotations from angles or a direction and reads the angles back, all with the same axis
 * order and signs.
 */
#include "engine/math.h"

#include <cmath>

namespace Vantle::inline Engine {

Quat RotationFromAngles(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, UP) * glm::angleAxis(angles.x, RIGHT) * glm::angleAxis(angles.z, FORWARD);
}

Quat RotationToward(Vec3 direction) {
    // Pitching up is negative, hence the minus: (0, 1, 0) gives a pitch of -90 degrees.
    return glm::angleAxis(std::atan2(direction.x, direction.z), UP) *
           glm::angleAxis(std::atan2(-direction.y, std::hypot(direction.x, direction.z)), RIGHT);
}

Vec3 AnglesOf(Quat rotation) {
    const Vec3 right = rotation * RIGHT, up = rotation * UP, forward = rotation * FORWARD;
    const float level = std::hypot(forward.x, forward.z);
    // Pitch shrinks right.y and up.y alike, so their ratio still gives the roll.
    Vec3 angles{std::atan2(-forward.y, level), std::atan2(forward.x, forward.z), std::atan2(right.y, up.y)};
    // Looking straight up or down, yaw and roll are one and the same turn.
    if (level < 1e-5f) angles = {angles.x, std::atan2(-right.z, right.x), 0};
    angles = glm::degrees(angles);
    return {NormalizeDegrees(angles.x), NormalizeDegrees(angles.y), NormalizeDegrees(angles.z)};
}

float NormalizeDegrees(float degrees) {
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    // A tiny negative such as -1e-9 rounds to exactly 360 in the line above and has to become 0.
    return wrapped < 360 ? wrapped : 0;
}

}  // namespace Vantle::inline Engine
