/*
 * Declares the Facebook sign-in provider: its tunable request settings, and the private steps that
 * lead from an SDK token through the user's data to the server.
 */
#pragma once

#include <string>
#include <vector>

#include "users/social_authentication_manager.h"
#include "util/logging.h"

namespace Vantle::inline Platform {
struct FacebookAccessToken;
struct FacebookGraphResult;
}  // namespace Vantle::inline Platform

namespace Vantle::Authentication {

class FacebookAuthenticationManager : public SocialAuthenticationManager, public Util::ILoggable {
public:
    static inline Handle<FacebookAuthenticationManager> instance;

    void CheckCredentials(OnSocialLoginCheckCredentialsDelegate callback) override;
    void Login() override;
    void QuickLogin() override;
    void Logout();

    std::vector<std::string> permissions{"public_profile", "email"};
    // The id has to come back, for OnFacebookUserDataReceived rejects an answer without one.
    std::string userFields = "id,name,email,first_name,last_name,picture{url}";
    std::string getPersonalDataEndpoint = "https://graph.facebook.invalid/me";
    float checkTokenConnectTimeout = 3, checkTokenTimeout = 5;  // seconds
    // While this is false, the endpoint and the timeouts above are not used.
    bool checkTokenExpiration = false;

private:
    void WhenWoken() override;
    void OnFacebookLogIn(const FacebookAccessToken& token);
    void OnFacebookUserDataReceived(const FacebookGraphResult& result);
    void OnFacebookLogInError(int code, const std::string& reason);

    // Replaced together after a sign-in. CheckCredentials treats the pair as missing when either
    // is empty.
    std::string facebookUserId, facebookAccessToken;
};

}  // namespace Vantle::Authentication
