#pragma once

#include "ui/dialogs/dialog.h"

namespace Vantle::UI {

// Has a user without a user name choose one on the server's page, and then ends the onboarding.
class CheckUsernameDialog : public LoggingDialog {
public:
    std::string type() const override { return "checkUsername"; }
    void SetUsername();

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void OnOwnUserChanged();
    void Finish();
};

}  // namespace Vantle::UI
