#include "ui/dialogs/dialog_manager.h"

#include "app/application_manager.h"
#include "app/settings_manager.h"
#include "engine/log.h"
#include "engine/scene_object.h"
#include "users/user_manager.h"

namespace Vantle::UI {

using App::ApplicationManager;
using Users::UserManager;

void DialogManager::WhenWoken() {
    instance = this;
    for (Dialog* dialog : object().FindAllInChildren<Dialog>(true)) {
        if (!dialogs.emplace(dialog->type(), dialog).second) {
            EngineLog::Error("Dialog " + dialog->type() + " exists twice; keeping the first");
        }
    }
}

bool DialogManager::hasUsername() const {
    return !UserManager::instance->user()->username.empty();
}

void DialogManager::ShowDialog(const std::string& type) {
    const auto found = dialogs.find(type);
    if (found == dialogs.end()) return EngineLog::Info("Dialog " + type + " not found");
    // That hide was meant for the onboarding's last dialog, not for, say, the refusal of this version.
    delayedHide_.Stop();
    HideDialog();
    activeDialog = found->second;
    activeDialog->object().setActive(true);
}

void DialogManager::HideDialog() {
    if (const Handle<Dialog> dialog = std::exchange(activeDialog, nullptr)) dialog->object().setActive(false);
}

void DialogManager::StartOnboarding() {
    ShowDialog("onboarding");
}

void DialogManager::RequestPermissions() {
    if (!App::SettingsManager::instance->settings.state.onboardingFinished)
        return ShowDialog("locationPermissions");
    ApplicationManager::instance->StartAR();
    CheckUsername();
}

void DialogManager::CheckUsername() {
    if (!hasUsername()) return ShowDialog("checkUsername");
    UserManager::instance->FinishOnboarding();
    // The dialog stays while the AR view starts behind it.
    delayedHide_.Stop();
    delayedHide_ = CallAfter(ApplicationManager::instance->arActivationDelay, [this] { HideDialog(); });
    ApplicationManager::instance->RunApp();
}

void DialogManager::ShowLoginDialog() {
    LeaveAttemptFor("login");
}

void DialogManager::ShowRegisterDialog() {
    LeaveAttemptFor("register");
}

void DialogManager::ShowForgotPasswordDialog() {
    LeaveAttemptFor("resetPassword");
}

void DialogManager::LeaveAttemptFor(const std::string& type) {
    UserManager::instance->StopLoginAttempt();
    ShowDialog(type);
}

}  // namespace Vantle::UI
