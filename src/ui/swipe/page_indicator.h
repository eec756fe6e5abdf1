#pragma once

#include "engine/widgets.h"

// Slides the highlighted dot along a row of page dots.
class PageIndicator : public Vantle::Component {
public:
    void SetPage(int number);

    float step = 0.307f;  // from dot to dot, as a share of the row's width
    Vantle::Handle<Vantle::RectWidget> selectedPage;

private:
    void WhenStarted() override;
    Vantle::Routine Slide();

    Vantle::RoutineHandle runningAnimation;
    float currentOffset = 0, targetOffset = 0;
    Vantle::Vec2 savedAnchorMin{0}, savedAnchorMax{0};
};
