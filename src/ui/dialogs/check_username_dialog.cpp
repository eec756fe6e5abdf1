#include "ui/dialogs/check_username_dialog.h"

#include "app/application_manager.h"
#include "ui/dialogs/dialog_manager.h"
#include "users/user_manager.h"
#include "web/vantle_web_view.h"

namespace Vantle::UI {

using Users::UserManager;

void CheckUsernameDialog::WhenEnabled() {
    Log("Vantle -> CheckUserNameDialog");
    UserManager::instance->OnOwnUserChanged.Add(*this,
                                                [this](const Json&, const Json&) { OnOwnUserChanged(); });
    SetUsername();
}

// After a sign-out from here, the next user's name must not end the onboarding.
void CheckUsernameDialog::WhenDisabled() {
    if (UserManager::instance) UserManager::instance->OnOwnUserChanged.RemoveAll(*this);
}

void CheckUsernameDialog::SetUsername() {
    VantleWebView::instance->Show("/", /*replace=*/true, /*toolbar=*/false, /*fullscreen=*/true,
                                  /*transparent=*/false, /*frosted=*/false, VantleWebViewTransition::None);
}

void CheckUsernameDialog::OnOwnUserChanged() {
    if (!dialogManager().hasUsername()) return;
    dialogManager().HideDialog();
    VantleWebView& webView = *VantleWebView::instance;
    const bool wasOpen = webView.open;
    if (wasOpen) webView.OnHidden.Add(*this, &CheckUsernameDialog::Finish);
    // Also when it is not open yet: the page may still be on its way in.
    webView.Hide(/*resetRoute=*/true);
    if (!wasOpen) Finish();
}

void CheckUsernameDialog::Finish() {
    VantleWebView::instance->OnHidden.RemoveAll(*this);
    UserManager::instance->FinishOnboarding();
    App::ApplicationManager::instance->RunApp();
}

}  // namespace Vantle::UI
