/*
 * Compares the camera's distance with hideBorder each frame and moves the scale between
 * normalScale and 0 over hidingLength seconds.
 */
#include "content/effects/hide_on_contact_with_camera.h"

#include <algorithm>

#include "engine/scene.h"

namespace Vantle::Locations {

void HideOnContactWithCamera::WhenStarted() {
    mainCamera_ = scene().FindWithTag("MainCamera");
    if (!objectToScale) objectToScale = object();
    currentScale = normalScale;
}

void HideOnContactWithCamera::EachFrame() {
    if (!hideOnContact) return;
    const bool hiding = glm::distance(mainCamera_->position(), object().position()) <= hideBorder;
    // Crossing the border restarts the timer. Without a crossing, a scale that has reached its end
    // is not written again.
    if (std::exchange(isHidden, hiding) != hiding) {
        timer_ = 0;
    } else if (currentScale == (hiding ? 0 : normalScale)) {
        return;
    }
    // The cap makes the last progress exactly 1, which the equality test above relies on. After
    // 0.3 of 0.6 seconds progress is 0.5, so half the normal scale is set.
    timer_ = std::min(timer_ + scene().frameSeconds(), hidingLength);
    const float progress = hidingLength > 0 ? timer_ / hidingLength : 1;
    currentScale = normalScale * (hiding ? 1 - progress : progress);
    objectToScale->setLocalScale(Vec3(currentScale));
}

}  // namespace Vantle::Locations
