#pragma once

#include "engine/animator.h"
#include "engine/math.h"

namespace Vantle {

// Has its object stroll from one random point of a box to the next, mirrored while it heads west.
class AlienMove : public Component {
public:
    // In the parent's space, so that the box goes where the item is placed.
    Vec3 m_TopLeftBound{0}, m_BottomRightBound{0};
    Vec3 m_Position{0};  // where it is heading
    // Seconds.
    float m_MinMoveTime = 2, m_MaxMoveTime = 5;
    float m_MinWaitTime = 0, m_MaxWaitTime = 2;
    Handle<Animator> m_Animator;  // gets "IsWalking"

private:
    // Not just at start: the AR content is switched off behind every page.
    void WhenEnabled() override { StartRoutine(Wander()); }
    void WhenDisabled() override { StopAllRoutines(); }
    Routine Wander();
};

}  // namespace Vantle
