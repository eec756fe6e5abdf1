/*
 * Signs a user in with Facebook and trades the result for a session at the server. Login and
 * QuickLogin both lead to OnFacebookLogIn, which stores the user id and access token and asks the
 * Graph API for the profile. That answer goes to the server through SignInAtServer, and OnLogIn is
 * raised once a user id and a token come back. Failures of the SDK or the Graph call go to
 * OnFacebookLogInError. The stored pair is read again on waking, which lets CheckCredentials
 * answer without a new sign-in.
 */
#include "users/facebook_authentication_manager.h"

#include <fmt/format.h>

#include "platform/device.h"
#include "platform/facebook_sdk.h"
#include "platform/http.h"
#include "platform/ports.h"
#include "platform/text.h"

namespace Vantle::Authentication {
namespace {

constexpr auto USER_ID_KEY = "auth.facebook.userId";
constexpr auto ACCESS_TOKEN_KEY = "auth.facebook.accessToken";

// Turns an absent text into an empty one, so that callers need a single test, empty(), and
// AddTexts leaves the field out.
std::string TextAt(const Json& object, std::string_view key) {
    return AsString(At(object, key)).value_or("");
}

}  // namespace

void FacebookAuthenticationManager::WhenWoken() {
    instance = this;
    facebookUserId = ReadStored(USER_ID_KEY);
    facebookAccessToken = ReadStored(ACCESS_TOKEN_KEY);
}

void FacebookAuthenticationManager::CheckCredentials(OnSocialLoginCheckCredentialsDelegate callback) {
    // The id and the token count as a pair: if either is missing there is no sign-in to check, and
    // the callback runs before this method returns.
    if (facebookUserId.empty() || facebookAccessToken.empty()) {
        Log("CheckCredentials", "Facebook credentials missing");
        return callback(false);
    }
    // With the flag at its default of false, a stored pair is enough and no request goes out.
    if (!checkTokenExpiration) {
        Log("CheckCredentials", "Facebook credentials auto-granted, skip token expiration check");
        return callback(true);
    }
    CheckToken({getPersonalDataEndpoint, "access_token", facebookAccessToken, checkTokenConnectTimeout,
                checkTokenTimeout},
               [this, callback](const HttpResponse& response) {
                   // A request that did not finish says nothing about the token, so the sign-in is
                   // kept. A finished one grants on status 200 and refuses on anything else, such
                   // as 400.
                   if (!response.finished()) {
                       Log("CheckCredentials", "Vantle -> Facebook did not answer. Assume success");
                       return callback(true);
                   }
                   Log("CheckCredentials", fmt::format("Facebook status: {}", response.status));
                   Log("CheckCredentials", "Facebook message: " + response.statusMessage);
                   callback(response.status == 200);
               });
}

void FacebookAuthenticationManager::Login() {
    Log("Login");
    auto done = [this](const FacebookLoginResult& result) {
        // The error is tested before the cancellation, so a result that has an error and no token
        // is reported as 401 and not as the 0 of a cancelled login.
        if (!result.error.empty()) return OnFacebookLogInError(401, result.error);
        if (result.cancelled || !result.accessToken || !ports().facebook.loggedIn()) {
            return OnFacebookLogInError(0, "User cancelled Facebook login");
        }
        OnFacebookLogIn(*result.accessToken);
    };
    // Has to come before WhileLatest, which copies the current number. If the counter stands at 4,
    // this attempt becomes 5, and a late answer that still holds 4 is dropped.
    BeginRequest();
    ports().facebook.LogInWithReadPermissions(permissions, WhileLatest(done));
}

void FacebookAuthenticationManager::QuickLogin() {
    Log("QuickLogin");
    // Returns before BeginRequest, so a login that is already under way stays the latest one and
    // its answer still counts.
    if (!ports().device.info().isAndroid()) {
        return OnFacebookLogInError(0, "Skip Facebook quick login, not supported on iOS");
    }
    auto done = [this](const FacebookLoginResult& result) {
        if (!result.error.empty()) return OnFacebookLogInError(401, result.error);
        if (!result.accessToken) return OnFacebookLogInError(401, "Access Token could not be retrieved");
        OnFacebookLogIn(*result.accessToken);
    };
    BeginRequest();
    ports().facebook.RetrieveLoginStatus(WhileLatest(done));
}

void FacebookAuthenticationManager::Logout() {
    Log("Logout");
    ports().facebook.LogOut();
}

void FacebookAuthenticationManager::OnFacebookLogIn(const FacebookAccessToken& token) {
    OnLogInRunning.Raise();
    // Set before the Graph request, because OnFacebookUserDataReceived puts the access token into
    // the data for the server.
    facebookUserId = token.userId;
    facebookAccessToken = token.text;
    Log("OnFacebookLogIn", "Setting facebookUserId to " + facebookUserId);
    Store(USER_ID_KEY, facebookUserId);
    Store(ACCESS_TOKEN_KEY, facebookAccessToken);
    // For the id 42 and the default fields the path is
    // "/42?fields=id,name,email,first_name,last_name,picture{url}". The id is escaped because it
    // becomes part of that path.
    ports().facebook.GraphGet(
        "/" + EscapeUriComponent(facebookUserId) + "?fields=" + userFields,
        WhileAlive(*this, [this](const FacebookGraphResult& result) { OnFacebookUserDataReceived(result); }));
}

void FacebookAuthenticationManager::OnFacebookUserDataReceived(const FacebookGraphResult& result) {
    if (!result.error.empty()) return OnFacebookLogInError(401, result.error);
    // A body that cannot be parsed becomes an empty value, so the test for an empty id below
    // catches it as well.
    const Json data = ParseJson(result.body).value_or(Json());
    const std::string id = TextAt(data, "id");
    if (id.empty()) return OnFacebookLogInError(401, "Facebook returned no user id");

    const std::string firstName = TextAt(data, "first_name"), lastName = TextAt(data, "last_name");
    const std::string email = TextAt(data, "email");
    // The address lies at picture.data.url. The same nesting is built again for the server, and
    // left out altogether when there is no address.
    const std::string picture = TextAt(At(At(data, "picture"), "data"), "url");

    Json serviceData = {{"id", id}, {"accessToken", facebookAccessToken}};
    AddTexts(serviceData, {{"first_name", firstName}, {"last_name", lastName}, {"email", email}});
    if (!picture.empty()) serviceData["picture"]["data"]["url"] = picture;
    Json profile = Json::object();
    AddTexts(profile,
             {{"firstName", firstName}, {"lastName", lastName}, {"email", email}, {"avatar", picture}});

    // The names are captured by copy, since the answer comes after this method has returned.
    SignInAtServer("users:nativeSignInWithFacebook", std::move(serviceData), std::move(profile),
                   [this, firstName, lastName](const ServerAnswer& answer) {
                       if (answer.error)
                           return LogError("OnFacebookUserDataReceived", "Error:\n" + *answer.error);
                       if (!answer.userId || !answer.token) return;
                       OnLogIn.Raise(*answer.userId, *answer.token, NameOrNone(firstName),
                                     NameOrNone(lastName));
                   });
}

void FacebookAuthenticationManager::OnFacebookLogInError(int code, const std::string& reason) {
    // In the editor a failure ends here, without a log entry and without OnLoginError.
    if (ports().device.info().isEditor()) return;
    LogError("OnFacebookLogInError",
             fmt::format("Facebook User Auth failed code: {} reason: {}", code, reason));
    OnLoginError.Raise(code, reason);
}

}  // namespace Vantle::Authentication
