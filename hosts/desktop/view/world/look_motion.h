#pragma once

#include "engine/animator.h"

namespace Vantle::Desktop {

// Plays the clips of a look's animator: "Intro" and "Show" pop it up, "Hide" shrinks it away for good, and
// "Select" makes it swell and flash.
class LookMotion {
public:
    struct Pose {
        float scale = 1, opacity = 1, flash = 0;
        bool moving = false;
    };

    // Begins a clip when the animator has been triggered since the last call.
    void Follow(const Animator& animator, double seconds);
    Pose At(double seconds) const;

private:
    enum class Clip { None, Appear, Vanish, Select };

    Clip clip_ = Clip::None;
    double beganAt_ = 0;
    int firings_ = -1;
};

}  // namespace Vantle::Desktop
