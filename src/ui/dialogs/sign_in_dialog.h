#pragma once

#include <string>

#include "net/network_error.h"
#include "platform/texts.h"
#include "ui/dialogs/dialog.h"
#include "ui/dialogs/login_input_field.h"
#include "ui/dialogs/onboarding_buttons.h"

namespace Vantle::UI {

// A dialog from which a sign-in can start. Its big button rests while one runs, and it leads on to the
// permissions when one succeeds.
class SignInDialog : public Dialog {
public:
    Handle<OnboardingButtons> buttons;
    LocalizedText loginError, serverUnreachable;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;
    // The button is usable again by the time this runs.
    virtual void OnNetworkError(const Networking::NetworkError& error);
};

// A sign-in dialog with a form.
class PasswordDialog : public SignInDialog {
public:
    Handle<LoginInputField> username, password;

protected:
    void WhenDisabled() override;
    // On a failure these mark the field and say why.
    bool AcceptUsername();
    bool AcceptPassword();
    void Refuse(LoginInputField& field, const std::optional<LocalizedText>& why);
};

}  // namespace Vantle::UI
