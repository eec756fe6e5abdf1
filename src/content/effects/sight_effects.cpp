/*
 * Turns the camera's sight entering or leaving a trigger into a change of scale or a distance
 * label. The base class filters the trigger events by tag and calls OnSightChanged, which each
 * subclass fills in.
 */
#include "content/effects/sight_effects.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/scene.h"

namespace Vantle {

void SightEffect::MeasureDistance() {
    // Looked up on first use, and again should the handle have become empty.
    if (!mainCamera_) mainCamera_ = scene().FindWithTag("MainCamera");
    distanceFromCamera = glm::distance(object().position(), mainCamera_->position());
}

void SightEffect::WhenTriggerEntered(Collider& other) {
    if (other.object().tag == CAMERA_SIGHT_TAG) OnSightChanged(true);
}

void SightEffect::WhenTriggerLeft(Collider& other) {
    if (other.object().tag == CAMERA_SIGHT_TAG) OnSightChanged(false);
}

void ScaleObject::WhenWoken() {
    currentScale = targetScale = object().localScale();
    maxScale = Vec3(distanceFromCamera * distanceScaler);
}

void ScaleObject::WhenDisabled() {
    StopAllRoutines();
    // Goes back to the resting scale at once, since the stopped routine can no longer bring it
    // there.
    object().setLocalScale(currentScale = targetScale);
}

void ScaleObject::OnSightChanged(bool inSight) {
    // Ends a running change first, so that two routines never write the scale in turn.
    StopAllRoutines();
    if (inSight) {
        MeasureDistance();
        // At 10 m and a scaler of 0.5, the object grows to a scale of 5 on each axis.
        maxScale = Vec3(distanceFromCamera * distanceScaler);
    }
    // Shrinking starts from the scale reached so far, so a growth broken off halfway does not jump
    // to its full size first.
    StartRoutine(inSight ? ScaleBetween(targetScale, maxScale) : ScaleBetween(currentScale, targetScale));
}

Routine ScaleObject::ScaleBetween(Vec3 from, Vec3 to) {
    for (float progress = 0; progress <= 1; progress += scene().frameSeconds() * TimeScale) {
        object().setLocalScale(currentScale = glm::mix(from, to, progress));
        co_await NextFrame();
    }
    // The loop can stop short of 1, so the end value is set outright. At a TimeScale of 4 the
    // change takes about a quarter of a second.
    object().setLocalScale(currentScale = to);
}

void DisplayDistance::ActivateDistanceDisplay(bool active) {
    displayDistance = active;
    distanceLabel->object().setActive(active);
}

void DisplayDistance::EachFrame() {
    MeasureDistance();
    if (displayDistance) distanceLabel->setText(fmt::format("{:.0f}m", std::nearbyint(distanceFromCamera)));
}

}  // namespace Vantle
