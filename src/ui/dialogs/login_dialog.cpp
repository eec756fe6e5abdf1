#include "ui/dialogs/login_dialog.h"

#include "platform/ports.h"
#include "users/user_manager.h"

namespace Vantle::UI {

void LoginDialog::WhenEnabled() {
    PasswordDialog::WhenEnabled();
    username->input->setPlaceholder(ports().texts.Get(usernameEmailLocalized));
}

void LoginDialog::WhenDisabled() {
    PasswordDialog::WhenDisabled();
    username->input->setPlaceholder(ports().texts.Get(usernameLocalized));
}

void LoginDialog::Login() {
    username->feedback->Disable();
    password->feedback->Disable();
    if (AcceptUsername() && AcceptPassword()) {
        Users::UserManager::instance->LoginWithPassword(username->text(), password->text());
    }
}

void LoginDialog::OnNetworkError(const Networking::NetworkError& error) {
    if (error.errorCode != "Login Forbidden") return PasswordDialog::OnNetworkError(error);
    username->feedback->Error();
    Refuse(*password, loginError);
}

}  // namespace Vantle::UI
