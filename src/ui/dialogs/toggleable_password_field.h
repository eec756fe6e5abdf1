#pragma once

#include <string>

#include "engine/widgets.h"

namespace Vantle::UI {

// Shows or hides a password and leaves the caret where it was.
class ToggleablePasswordField : public Component {
public:
    void TogglePasswordVisibility();
    void SaveCaretPosition();
    void OnPointerClick();

    Handle<InputWidget> inputField;
    Handle<ImageWidget> visibilityToggle;
    std::string visibleIcon, invisibleIcon;
    int caretPosition = 0;

private:
    void WhenWoken() override;
};

}  // namespace Vantle::UI
