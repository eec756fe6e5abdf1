/*
 * Declares the dialog that asks for an email address and has a reset link sent to it.
 */
#pragma once

#include "net/network_error.h"
#include "ui/dialogs/dialog.h"
#include "ui/dialogs/login_input_field.h"
#include "ui/dialogs/onboarding_buttons.h"

namespace Vantle::UI {

class ResetPasswordDialog : public Dialog {
public:
    std::string type() const override { return "resetPassword"; }
    void ResetPassword();
    // Puts messages, field mark and button back to their starting state, but keeps the typed
    // address.
    void ResetDialog();

    Handle<LoginInputField> email;
    Handle<OnboardingButtons> buttons;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void OnResetPasswordEmailSent();
    void OnNetworkError(const Networking::NetworkError& error);
};

}  // namespace Vantle::UI
