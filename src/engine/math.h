#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Vantle::inline Engine {

// Space is in metres: x east, y up, z north. Screen pixels count from the bottom left.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;
using PixelSize = glm::ivec2;
// Red, green, blue and alpha, from 0 to 1.
using Color = glm::vec4;

inline constexpr Vec3 RIGHT{1, 0, 0};
inline constexpr Vec3 UP{0, 1, 0};
inline constexpr Vec3 FORWARD{0, 0, 1};
inline constexpr Quat NO_ROTATION{1, 0, 0, 0};
inline constexpr Color WHITE{1, 1, 1, 1};

struct Area {
    float x = 0, y = 0, width = 0, height = 0;

    bool Contains(Vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    bool operator==(const Area&) const = default;
};

struct Ray {
    Vec3 origin;
    Vec3 direction;  // of length 1
};

// Angles are in degrees: x pitches down, y turns clockwise from north, z rolls counter-clockwise.
// The roll is applied first, then the pitch, then the yaw.
Quat RotationFromAngles(Vec3 degrees);
// Turns the forward axis into that direction, without any roll.
Quat RotationToward(Vec3 direction);
// Each from 0 up to 360.
Vec3 AnglesOf(Quat rotation);
float NormalizeDegrees(float degrees);

}  // namespace Vantle::inline Engine
