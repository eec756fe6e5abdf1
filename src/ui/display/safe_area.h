#pragma once

#include <string>

#include "engine/widgets.h"

namespace Vantle::UI {

// Fits its object's rectangle into the part of a phone's screen that notches and system bars leave free.
class ShrinkToSafeArea : public Component {
public:
    void Refresh();

    bool considerX = true, considerY = true;
    // In pixels. Above 0, taken off the right or the top in place of the safe area's own insets.
    Vec2 absoluteValue{0};
    bool android = true, iOS = true;
    bool detailedLogging = false;
    std::string debugName;

    Handle<RectWidget> panel;
    Vec2 originalAnchorMin{0}, originalAnchorMax{1};

private:
    void WhenWoken() override;
    void WhenEnabled() override { Refresh(); }
    void WhenDisabled() override;
};

// Logs the corners of its object's rectangle.
class SnapToSafeArea : public Component {
private:
    void WhenStarted() override;
};

}  // namespace Vantle::UI
