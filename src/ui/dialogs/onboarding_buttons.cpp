/*
 * Switches a dialog's big button and its two message texts. Success and error share one helper and
 * differ only in which widget they pass first.
 */
#include "ui/dialogs/onboarding_buttons.h"

#include "engine/scene_object.h"
#include "platform/ports.h"

namespace Vantle::UI {
namespace {

void ShowMessage(const std::string& text, TextWidget& shown, TextWidget& other) {
    if (!text.empty()) {
        other.object().setActive(false);
        shown.setText(text);
    }
    // With an empty text the other widget is left alone, so clearing an error keeps a success
    // message.
    shown.object().setActive(!text.empty());
}

}  // namespace

void OnboardingButtons::ToggleButtonActive(bool isActive) {
    bigButton->setInteractable(isActive);
    buttonImage->setColor(isActive ? enabledColor : disabledColor);
}

void OnboardingButtons::SuccessMessage(const std::string& text) {
    ShowMessage(text, *successMessage, *errorMessage);
}

void OnboardingButtons::ErrorMessage(const std::string& text) {
    ShowMessage(text, *errorMessage, *successMessage);
}

void OnboardingButtons::ErrorMessage(const std::optional<LocalizedText>& text) {
    // No value leaves a shown error standing, unlike an empty text, which hides it.
    if (text) ErrorMessage(ports().texts.Get(*text));
}

}  // namespace Vantle::UI
