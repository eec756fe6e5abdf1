#pragma once

#include "ui/dialogs/sign_in_dialog.h"

namespace Vantle::UI {

class LoginDialog : public PasswordDialog {
public:
    std::string type() const override { return "login"; }
    void Login();

    // The user-name field's placeholder while the dialog is hidden, and while it is shown.
    LocalizedText usernameLocalized, usernameEmailLocalized;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void OnNetworkError(const Networking::NetworkError& error) override;
};

}  // namespace Vantle::UI
