/*
 * Turns swipe events into slides along a row of pictures, listening only while enabled. Both
 * directions and Reset go through SlideTo, which sets the target and restarts the clock. EachFrame
 * then moves the row, while the page indicator runs a slide of its own.
 */
#include "ui/swipe/onboarding_swipe.h"

#include "engine/scene.h"
#include "ui/swipe/paging.h"
#include "ui/swipe/swipe_detector.h"

using namespace Vantle;

void OnboardingSwipe::WhenStarted() {
    // The last index, so four pictures give 3. It is counted once, at the start.
    maxImage = static_cast<int>(imagesContainer->object().childCount()) - 1;
}

void OnboardingSwipe::WhenEnabled() {
    SwipeDetector::instance->OnSwipeRight.Add(*this, &OnboardingSwipe::SwipeRight);
    SwipeDetector::instance->OnSwipeLeft.Add(*this, &OnboardingSwipe::SwipeLeft);
}

void OnboardingSwipe::WhenDisabled() {
    // The detector may be gone before this object is disabled.
    if (!SwipeDetector::instance) return;
    SwipeDetector::instance->OnSwipeRight.RemoveAll(*this);
    SwipeDetector::instance->OnSwipeLeft.RemoveAll(*this);
}

void OnboardingSwipe::SwipeLeft() {
    // Tests the target and not the current position, so two quick swipes from picture 0 lead to 2.
    if (targetImage < maxImage) SlideTo(targetImage + 1);
}

void OnboardingSwipe::SwipeRight() {
    if (targetImage > 0) SlideTo(targetImage - 1);
}

void OnboardingSwipe::Reset() {
    SlideTo(0);
}

void OnboardingSwipe::UpdatePageIndicator() {
    pageIndicator->SetPage(targetImage);
}

void OnboardingSwipe::SlideTo(int image) {
    time = 0;
    targetImage = image;
    swiping = true;
    UpdatePageIndicator();
}

void OnboardingSwipe::EachFrame() {
    if (!swiping) return;
    const auto target = static_cast<float>(targetImage);
    time += scene().frameSeconds();
    currentImage = UI::SlideToward(currentImage, target, time);
    UI::ShowRowAt(*imagesContainer, currentImage);
    // An exact comparison is enough, because SlideToward returns the target itself after one
    // second.
    swiping = currentImage != target;
}
