/*
 * Moves the highlighted dot by adding an offset to the anchors saved at the start. SetPage
 * replaces a running slide, and the new one goes on from the offset reached so far.
 */
#include "ui/swipe/page_indicator.h"

#include <cmath>

#include "engine/scene.h"
#include "ui/swipe/paging.h"

using namespace Vantle;

void PageIndicator::WhenStarted() {
    savedAnchorMin = selectedPage->anchorMin();
    savedAnchorMax = selectedPage->anchorMax();
}

void PageIndicator::SetPage(int number) {
    // Page 2 lies at 0.614 with the default step.
    targetOffset = step * static_cast<float>(number);
    // Two routines at once would both move currentOffset.
    runningAnimation.Stop();
    runningAnimation = StartRoutine(Slide());
}

Routine PageIndicator::Slide() {
    float seconds = 0;
    while (std::abs(currentOffset - targetOffset) > 0.001f) {
        seconds += scene().frameSeconds();
        currentOffset = UI::SlideToward(currentOffset, targetOffset, seconds);
        const Vec2 shift{currentOffset, 0};
        selectedPage->SetAnchors(savedAnchorMin + shift, savedAnchorMax + shift);
        co_await NextFrame();
    }
}
