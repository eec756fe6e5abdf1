/*
 * Declares the Google sign-in provider, whose interactive and silent logins share one preparation
 * step and one completion.
 */
#pragma once

#include <string>

#include "users/social_authentication_manager.h"

namespace Vantle::inline Platform {
// Declared here so that users of this header do not pull in the platform's sign-in header.
struct GoogleSignInResult;
struct GoogleUser;
}  // namespace Vantle::inline Platform

namespace Vantle::Authentication {

class GoogleAuthenticationManager : public SocialAuthenticationManager {
public:
    static inline Handle<GoogleAuthenticationManager> instance;

    void CheckCredentials(OnSocialLoginCheckCredentialsDelegate callback) override;
    void Login() override;
    void QuickLogin() override;
    void Logout();

    // Read at each sign-in, so it has to be set before Login or QuickLogin is called.
    std::string webClientId;
    std::string checkTokenEndpoint = "https://oauth.google.invalid/oauth2/v3/tokeninfo";
    // These limits apply to the token check in CheckCredentials and not to the sign-in.
    float checkTokenConnectTimeout = 3, checkTokenTimeout = 5;  // seconds
    bool debug = false;                                         // the client's own logging

private:
    void WhenWoken() override;
    // Configures the client, and gives the completion for the sign-in that follows.
    std::function<void(const GoogleSignInResult&)> PrepareSignIn();
    void OnAuthenticationFinished(const GoogleSignInResult& result);
    void OnGoogleLogInSuccess(const GoogleUser& user);
    void OnGoogleLogInError(int code, const std::string& reason);

    // Read from storage on waking and replaced together after a sign-in.
    std::string googleUserId, googleIdToken;
};

}  // namespace Vantle::Authentication
