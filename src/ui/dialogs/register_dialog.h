/*
 * Extends the username and password form with an email field and its own handling of the server's
 * refusals.
 */
#pragma once

#include "ui/dialogs/sign_in_dialog.h"

namespace Vantle::UI {

class RegisterDialog : public PasswordDialog {
public:
    std::string type() const override { return "register"; }
    void Register();

    Handle<LoginInputField> email;
    LocalizedText emailBlank, emailInvalid;

private:
    void OnNetworkError(const Networking::NetworkError& error) override;
};

}  // namespace Vantle::UI
