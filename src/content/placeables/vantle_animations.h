#pragma once

#include "engine/animator.h"

namespace Vantle {

struct AnimationClip {
    float length = 0;  // seconds
};

// The animator of a look, which knows the triggers "Show", "Hide" and "Select".
class VantleAnimations : public Component {
public:
    float selectTime() const { return selectAnimation.length; }
    float activateTime() const { return activateAnimation.length; }
    // Nothing happens before the look has woken.
    void SetTrigger(const std::string& name) const;

    Handle<Animator> animator;
    AnimationClip selectAnimation, activateAnimation;

private:
    void WhenWoken() override;
};

}  // namespace Vantle
