/*
 * Passes presses around the sign-in forms on to the singletons that act on them: the dialog
 * manager switches dialogs, the user manager runs the social sign-ins, and the device opens the
 * legal pages in the system browser.
 */
#include "ui/dialogs/login_links.h"

#include "engine/scene_object.h"
#include "engine/widgets.h"
#include "net/network_connection_manager.h"
#include "platform/device.h"
#include "platform/ports.h"
#include "ui/dialogs/dialog_manager.h"
#include "users/user_manager.h"

namespace Vantle::UI {

using Users::UserManager;

void LoginLinks::ShowLoginDialog() {
    DialogManager::instance->ShowLoginDialog();
}

void LoginLinks::ShowRegisterDialog() {
    DialogManager::instance->ShowRegisterDialog();
}

void LoginLinks::ShowForgotPasswordDialog() {
    DialogManager::instance->ShowForgotPasswordDialog();
}

void SocialLoginButton::SignInWithApple() {
    UserManager::instance->SignInWithApple();
}

void SocialLoginButton::SignInWithFacebook() {
    UserManager::instance->SignInWithFacebook();
}

void SocialLoginButton::SignInWithGoogle() {
    UserManager::instance->SignInWithGoogle();
}

void LoginFormLinks::WhenWoken() {
    object().component<TextWidget>()->OnLinkClicked.Add(*this, &LoginFormLinks::OnPointerClick);
}

void LoginFormLinks::OnPointerClick(const std::string& linkId) {
    // Other link ids are ignored. An accepted id is also the path, so "terms" opens the base
    // address with "/terms" added, which is why webAddress is written without a slash at its end.
    if (linkId != "terms" && linkId != "privacy") return;
    const std::string& base =
        webAddress.empty() ? Networking::NetworkConnectionManager::instance->baseUrl : webAddress;
    ports().device.OpenInSystemBrowser(base + "/" + linkId);
}

}  // namespace Vantle::UI
