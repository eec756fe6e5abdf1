#include "scene/sections.h"
#include "scene/wiring.h"
#include "users/apple_authentication_manager.h"
#include "users/facebook_authentication_manager.h"
#include "users/facebook_integration_manager.h"
#include "users/google_authentication_manager.h"
#include "users/user_manager.h"

namespace Vantle::Sections {

using namespace Authentication;

void BuildUsers(Scene& scene, SceneConfig& config) {
    auto& users = AddChild<Users::UserManager>(scene.root(), "Users");
    users._debug = config.verbose();
    users.userNameTooShort = {"dialogs.userNameTooShort"};
    users.passwordTooShort = {"dialogs.passwordTooShort"};
    config.Apply("users.networkTimeout", users.networkTimeout);
    config.Apply("users.webViewAutoLoginRetryDelay", users.webViewAutoLoginRetryDelay);

    AddChild<AppleAuthenticationManager>(users.object(), "Apple")._debug = config.verbose();

    auto& facebook = AddChild<FacebookAuthenticationManager>(users.object(), "Facebook");
    facebook._debug = config.verbose();
    config.Apply("users.facebook.checkTokenExpiration", facebook.checkTokenExpiration);
    config.Apply("users.facebook.getPersonalDataEndpoint", facebook.getPersonalDataEndpoint);
    facebook.object().Add<FacebookIntegrationManager>();

    auto& google = AddChild<GoogleAuthenticationManager>(users.object(), "Google");
    google.debug = config.verbose();
    config.Apply("users.google.webClientId", google.webClientId);
    config.Apply("users.google.checkTokenEndpoint", google.checkTokenEndpoint);
}

}  // namespace Vantle::Sections
