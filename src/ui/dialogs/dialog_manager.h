#pragma once

#include <map>
#include <string>

#include "ui/dialogs/dialog.h"

namespace Vantle::UI {

// Holds every dialog below its object and shows at most one of them.
class DialogManager : public Component {
public:
    static inline Handle<DialogManager> instance;

    bool dialogOpen() const { return static_cast<bool>(activeDialog); }
    bool hasUsername() const;

    // Showing the dialog that is up starts it afresh.
    void ShowDialog(const std::string& type);
    void HideDialog();

    void StartOnboarding();
    void RequestPermissions();
    // The last step of the onboarding.
    void CheckUsername();

    void ShowLoginDialog();
    void ShowRegisterDialog();
    void ShowForgotPasswordDialog();

    std::map<std::string, Handle<Dialog>> dialogs;
    Handle<Dialog> activeDialog;

private:
    void WhenWoken() override;
    void LeaveAttemptFor(const std::string& type);

    RoutineHandle delayedHide_;
};

}  // namespace Vantle::UI
