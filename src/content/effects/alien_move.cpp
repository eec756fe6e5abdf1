/*
 * Runs an endless walk: it picks a random point in the box, turns the object towards it, glides
 * there over a random time and rests for another. Stopping the routine is the only way out.
 */
#include "content/effects/alien_move.h"

#include <cmath>
#include <random>

#include "engine/scene.h"

namespace Vantle {
namespace {

float RandomBetween(float a, float b) {
    static std::minstd_rand generator(std::random_device{}());
    return std::lerp(a, b, std::uniform_real_distribution<float>()(generator));
}

}  // namespace

Routine AlienMove::Wander() {
    // Read again at each start, since a walk cut short leaves the object away from its last target
    // and the facing test compares with this value.
    m_Position = object().localPosition();
    while (true) {
        Vec3 target;
        for (int axis = 0; axis < 3; ++axis)
            target[axis] = RandomBetween(m_TopLeftBound[axis], m_BottomRightBound[axis]);
        object().setLocalScale({target.x >= m_Position.x ? 1 : -1, 1, 1});
        m_Position = target;

        // The glide ends before its share reaches 1, so the object halts just short of the target.
        // The next leg therefore starts from its real place, not from m_Position.
        const Vec3 start = object().localPosition();
        const float moveTime = RandomBetween(m_MinMoveTime, m_MaxMoveTime);
        m_Animator->SetBool("IsWalking", true);
        for (float elapsed = 0; elapsed < moveTime; elapsed += scene().frameSeconds()) {
            object().setLocalPosition(glm::mix(start, target, elapsed / moveTime));
            co_await NextFrame();
        }
        m_Animator->SetBool("IsWalking", false);
        co_await WaitSeconds(RandomBetween(m_MinWaitTime, m_MaxWaitTime));
    }
}

}  // namespace Vantle
