#pragma once

#include "engine/widgets.h"
#include "ui/swipe/page_indicator.h"

// Slides the welcome pictures by one for every swipe.
class OnboardingSwipe : public Vantle::Component {
public:
    // Named after the finger: to the left brings the next picture.
    void SwipeLeft();
    void SwipeRight();
    void Reset();
    void UpdatePageIndicator();

    Vantle::Handle<Vantle::RectWidget> imagesContainer;  // one child for each picture
    Vantle::Handle<PageIndicator> pageIndicator;
    int maxImage = 0;
    float currentImage = 0;
    int targetImage = 0;
    bool swiping = false;

private:
    void WhenStarted() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void EachFrame() override;
    void SlideTo(int image);

    float time = 0;  // seconds since the slide began
};
