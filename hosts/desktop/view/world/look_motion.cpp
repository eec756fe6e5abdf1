/*
 * Turns an animator's trigger counts into one running clip, which Follow starts and At samples as
 * a pose from the time alone.
 */
#include "view/world/look_motion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Vantle::Desktop {
namespace {

constexpr double CLIP_SECONDS = 0.4;

// From 0 to 1, overshooting a little on the way.
float Spring(float progress) {
    // Gives 0 at progress 0 and 1 at progress 1, with a peak of about 1.1 near 0.58.
    const float left = progress - 1;
    return 1 + left * left * (2.7f * left + 1.7f);
}

}  // namespace

void LookMotion::Follow(const Animator& animator, double seconds) {
    int firings = 0;
    for (const auto& [name, firing] : animator.triggers()) firings += firing.count;
    // The kept total starts at -1, so the first call begins a clip even when the counts add up to
    // 0.
    if (std::exchange(firings_, firings) == firings) return;
    const std::string& state = animator.state();
    clip_ = state == "Hide" ? Clip::Vanish : state == "Select" ? Clip::Select : Clip::Appear;
    beganAt_ = seconds;
}

LookMotion::Pose LookMotion::At(double seconds) const {
    const auto progress = static_cast<float>(std::clamp((seconds - beganAt_) / CLIP_SECONDS, 0.0, 1.0));
    // Once a clip is over its last pose holds: opacity 0 after Vanish, otherwise the plain pose.
    if (clip_ == Clip::None || progress == 1) return {.opacity = clip_ == Clip::Vanish ? 0.0f : 1.0f};
    if (clip_ == Clip::Select) {
        const float swell = std::sin(progress * std::numbers::pi_v<float>);
        return {.scale = 1 + 0.2f * swell, .flash = 0.45f * swell, .moving = true};
    }
    const float presence = clip_ == Clip::Appear ? progress : 1 - progress;
    return {.scale = Spring(presence), .opacity = std::min(1.0f, 3 * presence), .moving = true};
}

}  // namespace Vantle::Desktop
