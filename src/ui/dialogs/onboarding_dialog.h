#pragma once

#include "ui/dialogs/sign_in_dialog.h"

namespace Vantle::UI {

// The welcome. Behind it, an account that the device already has is tried once.
class OnboardingDialog : public SignInDialog {
public:
    std::string type() const override { return "onboarding"; }

private:
    void WhenStarted() override;
};

}  // namespace Vantle::UI
