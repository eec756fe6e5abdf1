/*
 * Declares a sign-in provider that plugs into the shared social sign-in base, with success and
 * failure of the platform client handed out as two separate callbacks.
 */
#pragma once

#include <string>

#include "users/social_authentication_manager.h"
#include "util/logging.h"

namespace Vantle::inline Platform {
// Forward declarations are enough, since the class uses these types through pointers and
// references alone.
class AppleSignIn;
struct AppleCredential;
struct AppleError;
}  // namespace Vantle::inline Platform

namespace Vantle::Authentication {

class AppleAuthenticationManager : public SocialAuthenticationManager, public Util::ILoggable {
public:
    // Being inline, the static needs no definition in a source file.
    static inline Handle<AppleAuthenticationManager> instance;

    void CheckCredentials(OnSocialLoginCheckCredentialsDelegate callback) override;
    void Login() override;
    void QuickLogin() override;

    float updateInterval = 1;  // seconds
    std::string nonce;         // of the latest interactive sign-in

private:
    void WhenWoken() override;
    void WhenStarted() override;
    Routine DeliverCallbacks();
    std::function<void(const AppleCredential&)> SuccessHandler();
    std::function<void(const AppleError&)> FailureHandler();
    void OnAppleLoggedIn(const AppleCredential& credential);
    void OnAppleLoginError(int code, const std::string& reason);
    void ReportUnsupported();

    // Code that uses the client has to test for null first.
    AppleSignIn* client_ = nullptr;  // null where the platform has none
};

}  // namespace Vantle::Authentication
