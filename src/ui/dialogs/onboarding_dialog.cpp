/*
 * Waits for the end of the frame in which the dialog starts, then tries the quick sign-in.
 */
#include "ui/dialogs/onboarding_dialog.h"

#include "users/user_manager.h"

namespace Vantle::UI {
namespace {

Routine QuickLoginAfterDrawing() {
    co_await EndOfFrame();
    Users::UserManager::instance->AttemptQuickLogin();
}

}  // namespace

void OnboardingDialog::WhenStarted() {
    StartRoutine(QuickLoginAfterDrawing());
}

}  // namespace Vantle::UI
