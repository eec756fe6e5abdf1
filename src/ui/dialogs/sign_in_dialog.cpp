/*
 * Ties the sign-in dialogs to the user manager's events while they are enabled. The start of an
 * attempt turns the button off and clears the last error, a failure turns it on again with a
 * message, and a success leads to the permissions. PasswordDialog adds checks that a form can run
 * before it sends anything.
 */
#include "ui/dialogs/sign_in_dialog.h"

#include "ui/dialogs/dialog_manager.h"
#include "users/user_manager.h"

namespace Vantle::UI {

using Users::UserManager;

void SignInDialog::WhenEnabled() {
    UserManager& users = *UserManager::instance;
    users.OnLoggingIn.Add(*this, [this] {
        buttons->ToggleButtonActive(false);
        buttons->ErrorMessage();
    });
    users.OnLoggedIn.Add(*this, [](const auto&) { dialogManager().RequestPermissions(); });
    users.OnLogInError.Add(*this, [this](int, const std::string&) {
        buttons->ToggleButtonActive(true);
        buttons->ErrorMessage(loginError);
    });
    users.OnNetworkError.Add(*this, [this](const Networking::NetworkError& error) {
        buttons->ToggleButtonActive(true);
        OnNetworkError(error);
    });
    // An attempt may have ended while the dialog was not listening, so the button starts out
    // usable.
    buttons->ToggleButtonActive(true);
}

void SignInDialog::WhenDisabled() {
    // The user manager may already be gone, and its events with it.
    if (UserManager* users = UserManager::instance.get()) {
        users->OnLoggingIn.RemoveAll(*this);
        users->OnLoggedIn.RemoveAll(*this);
        users->OnLogInError.RemoveAll(*this);
        users->OnNetworkError.RemoveAll(*this);
    }
    buttons->ToggleButtonActive(true);
    buttons->ErrorMessage();
}

void SignInDialog::OnNetworkError(const Networking::NetworkError& error) {
    if (error.errorCode == "408") return buttons->ErrorMessage(serverUnreachable);
    // An empty text would hide the message instead of showing one, so the general login error
    // stands in.
    if (error.reason.empty()) return buttons->ErrorMessage(loginError);
    buttons->ErrorMessage(error.reason);
}

void PasswordDialog::WhenDisabled() {
    SignInDialog::WhenDisabled();
    // Otherwise whoever holds the phone after a sign-out could read it.
    password->input->setText("");
}

bool PasswordDialog::AcceptUsername() {
    std::optional<LocalizedText> error;
    if (!UserManager::instance->IsValidUsername(username->text(), error)) Refuse(*username, error);
    // The result rests on error and not on the returned bool, so IsValidUsername has to fill it
    // whenever it returns false. AcceptPassword relies on the same rule.
    return !error;
}

bool PasswordDialog::AcceptPassword() {
    std::optional<LocalizedText> error;
    if (!UserManager::instance->IsValidPassword(password->text(), error)) Refuse(*password, error);
    return !error;
}

void PasswordDialog::Refuse(LoginInputField& field, const std::optional<LocalizedText>& why) {
    field.feedback->Error();
    buttons->ErrorMessage(why);
}

}  // namespace Vantle::UI
