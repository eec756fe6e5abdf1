/*
 * Checks the form from username to password and sends it only if nothing is refused. The first
 * refusal ends the check, so one field is marked at a time. Refusals by the server come back
 * through OnNetworkError.
 */
#include "ui/dialogs/register_dialog.h"

#include "users/user_manager.h"

namespace Vantle::UI {

void RegisterDialog::Register() {
    for (const auto& field : {username, email, password}) field->feedback->Disable();
    if (!AcceptUsername()) return;
    // Only a blank address is caught here; the server judges its form.
    if (email->text().empty()) return Refuse(*email, emailBlank);
    if (!AcceptPassword()) return;
    Users::UserManager::instance->Register(username->text(), email->text(), password->text());
}

void RegisterDialog::OnNetworkError(const Networking::NetworkError& error) {
    const auto is = [&](std::string_view code, std::string_view reason) {
        return error.errorCode == code && error.reason == reason;
    };
    if (is("400", "Address must be a valid email address (emails.0.address) in users insert")) {
        return Refuse(*email, emailInvalid);
    }
    if (is("403", "Username already exists.")) username->feedback->Error();
    if (is("403", "Email already exists.")) email->feedback->Error();
    // The two checks above only mark a field; the base writes the message.
    PasswordDialog::OnNetworkError(error);
}

}  // namespace Vantle::UI
