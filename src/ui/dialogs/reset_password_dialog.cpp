/*
 * Sends a request for a reset link and reports how it went. ResetPassword turns the button off,
 * and whichever of the two user manager events arrives turns it on again. The dialog listens only
 * while enabled, since the sign-in dialogs use the same network error event.
 */
#include "ui/dialogs/reset_password_dialog.h"

#include "users/user_manager.h"

namespace Vantle::UI {

using Users::UserManager;

void ResetPasswordDialog::WhenEnabled() {
    UserManager::instance->OnResetPasswordEmailSent.Add(*this,
                                                        &ResetPasswordDialog::OnResetPasswordEmailSent);
    UserManager::instance->OnNetworkError.Add(*this, &ResetPasswordDialog::OnNetworkError);
}

void ResetPasswordDialog::WhenDisabled() {
    if (UserManager* users = UserManager::instance.get()) {
        users->OnResetPasswordEmailSent.RemoveAll(*this);
        users->OnNetworkError.RemoveAll(*this);
    }
    buttons->ToggleButtonActive(true);
    // The success text and the mark on the field stay as they are; ResetDialog clears those as
    // well.
    buttons->ErrorMessage();
}

void ResetPasswordDialog::ResetPassword() {
    email->feedback->Disable();
    buttons->ToggleButtonActive(false);
    buttons->ErrorMessage();
    UserManager::instance->ResetPassword(email->text());
}

void ResetPasswordDialog::ResetDialog() {
    buttons->ErrorMessage();
    buttons->SuccessMessage();
    email->feedback->Disable();
    buttons->ToggleButtonActive(true);
}

void ResetPasswordDialog::OnResetPasswordEmailSent() {
    buttons->ToggleButtonActive(true);
    buttons->SuccessMessage("Password reset link sent. Please check your inbox.");
}

void ResetPasswordDialog::OnNetworkError(const Networking::NetworkError& error) {
    buttons->ToggleButtonActive(true);
    // A timeout says nothing about the address, so the field stays unmarked. Other errors mark it
    // and show the server's reason.
    if (error.errorCode == "408") return buttons->ErrorMessage("Can't reach Vantle server. Are you offline?");
    email->feedback->Error();
    buttons->ErrorMessage(error.reason);
}

}  // namespace Vantle::UI
