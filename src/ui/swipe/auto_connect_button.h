#pragma once

#include "engine/component.h"

// A button on a page of the content creator that turns to the next or the previous page.
class AutoConnectButton : public Vantle::Component {
public:
    void SwipeOnClick();

    bool SwipeLeft = true;  // forward

private:
    void WhenStarted() override;
};
