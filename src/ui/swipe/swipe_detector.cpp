/*
 * Reads the mouse and the touches each frame and raises events for movements that are both quick
 * and long enough. Press stores where and when a gesture began, and Release measures against that
 * on each axis.
 */
#include "ui/swipe/swipe_detector.h"

#include <cmath>

#include "engine/scene.h"

using namespace Vantle;

void SwipeDetector::WhenWoken() {
    instance = this;
}

void SwipeDetector::EachFrame() {
    if (!detectSwipes) return;
    const Input& input = scene().input();
    // Checked before the release, so that a click within one frame is measured from its own start.
    if (input.pointerWentDown()) Press(input.pointerPosition());
    if (input.pointerWentUp()) Release(input.pointerPosition());
    for (const Touch& touch : input.touches()) {
        if (touch.phase == TouchPhase::Began) Press(touch.position);
        if (touch.phase == TouchPhase::Ended) Release(touch.position);
    }
}

void SwipeDetector::Press(Vec2 position) {
    fingerDown = fingerUp = position;
    fingerDownTime = scene().now();
}

void SwipeDetector::Release(Vec2 position) {
    // From here fingerDown is the end and fingerUp still the start. Pressed at x 100 and released
    // at 180, the movement is 80, above the default threshold of 50, and so a swipe to the right.
    fingerDown = position;
    fingerUpTime = scene().now();
    if (std::chrono::duration<float>(fingerUpTime - fingerDownTime).count() > timeThreshold) return;

    const Vec2 movement = fingerDown - fingerUp;
    // One finger may be reported both as the mouse and as a touch. The second report finds no movement.
    fingerUp = fingerDown;
    if (std::abs(movement.x) > swipeThreshold) (movement.x > 0 ? OnSwipeRight : OnSwipeLeft).Raise();
    if (std::abs(movement.y) > swipeThreshold) (movement.y > 0 ? OnSwipeUp : OnSwipeDown).Raise();
}
