#pragma once

#include <string>

#include "engine/widgets.h"

namespace Vantle::UI {

// For debugging: lists the tracked spots in the text of its object. The list is put together at most once
// in a frame and only while it is shown, since spots arrive by the thousand.
class SpotsDisplay : public Component {
public:
    void Toggle();
    void UpdateDisplay();
    // The names, each followed by a line break.
    const std::string& text();

    bool show = false;

private:
    void WhenStarted() override;
    void LateEachFrame() override;

    Handle<TextWidget> display_;
    std::string text_;
    bool outdated_ = false;
};

}  // namespace Vantle::UI
