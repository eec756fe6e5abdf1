#pragma once

#include "engine/clocks.h"
#include "engine/component.h"
#include "engine/math.h"

// Turns a quick movement of a finger or the mouse into swipe events. A diagonal one raises two, the
// horizontal one first.
class SwipeDetector : public Vantle::Component {
public:
    static inline Vantle::Handle<SwipeDetector> instance;

    void DetectSwipes(bool enabled) { detectSwipes = enabled; }

    // For buttons that stand for a swipe.
    void OnSwipeLeftDetected() { OnSwipeLeft.Raise(); }
    void OnSwipeRightDetected() { OnSwipeRight.Raise(); }
    void OnSwipeUpDetected() { OnSwipeUp.Raise(); }
    void OnSwipeDownDetected() { OnSwipeDown.Raise(); }

    float swipeThreshold = 50;   // screen pixels
    float timeThreshold = 0.3f;  // seconds
    bool detectSwipes = true;

    Vantle::Event<> OnSwipeLeft, OnSwipeRight, OnSwipeUp, OnSwipeDown;

private:
    void WhenWoken() override;
    void EachFrame() override;
    void Press(Vantle::Vec2 position);
    void Release(Vantle::Vec2 position);

    // The latest point of the gesture, and the one that its movement is measured from.
    Vantle::Vec2 fingerDown{0}, fingerUp{0};
    Vantle::DateTime fingerDownTime{}, fingerUpTime{};
};
