#pragma once

#include <optional>
#include <string>

#include "engine/widgets.h"
#include "platform/texts.h"

namespace Vantle::UI {

// The big button of a dialog, with its success and its error text.
class OnboardingButtons : public Component {
public:
    void ToggleButtonActive(bool isActive);
    // A text takes the place of the other kind's. The empty text hides only its own kind.
    void SuccessMessage(const std::string& text = {});
    void ErrorMessage(const std::string& text = {});
    void ErrorMessage(const std::optional<LocalizedText>& text);

    Handle<TextWidget> successMessage, errorMessage;
    Handle<ButtonWidget> bigButton;
    Handle<ImageWidget> buttonImage;
    Color enabledColor = WHITE;
    Color disabledColor{128 / 255.f};
};

}  // namespace Vantle::UI
