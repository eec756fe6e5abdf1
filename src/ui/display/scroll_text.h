#pragma once

#include "engine/widgets.h"

// A running text. A copy follows the label's right end, so that the text wraps without a seam.
class ScrollText : public Vantle::Component {
public:
    Vantle::Handle<Vantle::TextWidget> text;
    float scrollSpeed = 10;  // times 20 interface units a second
    bool canScroll = false;

    Vantle::Handle<Vantle::TextWidget> cloneText;
    float scrollPosition = 0;
    float width = 0;
    Vantle::Vec3 startPosition{0};

private:
    void WhenWoken() override;
    void WhenStarted() override;
    void EachFrame() override;
    void FollowLabel();
};
