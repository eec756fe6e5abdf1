#include "ui/dialogs/toggleable_password_field.h"

#include <algorithm>

#include "platform/text.h"

namespace Vantle::UI {

void ToggleablePasswordField::WhenWoken() {
    inputField->OnValueChanged.Add(*this, [this](const std::string&) { SaveCaretPosition(); });
    inputField->OnPointerClick.Add(*this, &ToggleablePasswordField::OnPointerClick);
}

void ToggleablePasswordField::TogglePasswordVisibility() {
    using enum InputWidget::ContentType;
    const bool hide = inputField->contentType() == Standard;
    inputField->setContentType(hide ? Password : Standard);
    visibilityToggle->setSprite(hide ? invisibleIcon : visibleIcon);

    // Taking the focus may move the caret, so it is put back a frame later.
    inputField->Focus();
    CallAfter(0, [this] {
        inputField->setCaretPosition(
            std::min(caretPosition, static_cast<int>(Utf16Length(inputField->text()))));
    });
}

void ToggleablePasswordField::SaveCaretPosition() {
    caretPosition = inputField->caretPosition();
}

// The caret reaches the place of the click only by the next frame.
void ToggleablePasswordField::OnPointerClick() {
    CallAfter(0, [this] { SaveCaretPosition(); });
}

}  // namespace Vantle::UI
