/*
 * Signs a user in through the Google client and trades the id token and auth code for a session at
 * the server. Login and QuickLogin share PrepareSignIn, so the interactive and the silent way use
 * the same configuration and the same completion. That completion sorts the outcome, stores the
 * user id and id token, and passes the user's data to SignInAtServer. Failures of the client and
 * of the server both end in OnGoogleLogInError, which raises OnLoginError.
 */
#include "users/google_authentication_manager.h"

#include <fmt/format.h>

#include "engine/log.h"
#include "platform/google_sign_in.h"
#include "platform/http.h"
#include "platform/ports.h"

namespace Vantle::Authentication {
namespace {

constexpr auto USER_ID_KEY = "auth.google.userId";
constexpr auto ID_TOKEN_KEY = "auth.google.idToken";

}  // namespace

void GoogleAuthenticationManager::WhenWoken() {
    instance = this;
    googleUserId = ReadStored(USER_ID_KEY);
    googleIdToken = ReadStored(ID_TOKEN_KEY);
}

void GoogleAuthenticationManager::CheckCredentials(OnSocialLoginCheckCredentialsDelegate callback) {
    // Without a complete pair the answer is given at once and no request is sent.
    if (googleUserId.empty() || googleIdToken.empty()) return callback(false);
    // Being offline must not sign anybody out.
    CheckToken({checkTokenEndpoint, "id_token", googleIdToken, checkTokenConnectTimeout, checkTokenTimeout},
               [callback](const HttpResponse& response) {
                   // Status 200 grants, another status such as 400 refuses, and a request that did
                   // not finish grants.
                   callback(!response.finished() || response.status == 200);
               });
}

void GoogleAuthenticationManager::Login() {
    // The argument is evaluated before the call, so the client is configured and the attempt
    // counted by the time SignIn starts.
    ports().googleSignIn.SignIn(PrepareSignIn());
}

void GoogleAuthenticationManager::QuickLogin() {
    // Set again on each quick login, so a change to the field takes effect with the next one.
    ports().googleSignIn.EnableDebugLogging(debug);
    ports().googleSignIn.SignInSilently(PrepareSignIn());
}

void GoogleAuthenticationManager::Logout() {
    ports().googleSignIn.SignOut();
}

GoogleSignIn::Completion GoogleAuthenticationManager::PrepareSignIn() {
    ports().googleSignIn.Configure({.webClientId = webClientId,
                                    .useGameSignIn = false,
                                    .requestIdToken = true,
                                    .requestAuthCode = true,
                                    .requestEmail = true,
                                    .requestProfile = true});
    // Has to precede WhileLatest, which copies the number. In the reverse order this attempt's own
    // answer would look outdated and be dropped.
    BeginRequest();
    return WhileLatest([this](const GoogleSignInResult& result) { OnAuthenticationFinished(result); });
}

void GoogleAuthenticationManager::OnAuthenticationFinished(const GoogleSignInResult& result) {
    // There is no default case, which lets the compiler warn when an outcome is added and not
    // handled here.
    switch (result.outcome) {
        case GoogleSignInResult::Outcome::Faulted:
            // A fault can come without details. The code is then 500, otherwise the client's own
            // status.
            if (result.failure) return OnGoogleLogInError(result.failure->status, result.failure->message);
            return OnGoogleLogInError(500, "Unexpected Exception");
        case GoogleSignInResult::Outcome::Cancelled:
            return OnGoogleLogInError(0, "Cancelled");
        case GoogleSignInResult::Outcome::SignedIn:
            OnLogInRunning.Raise();
            return OnGoogleLogInSuccess(result.user);
    }
}

void GoogleAuthenticationManager::OnGoogleLogInSuccess(const GoogleUser& user) {
    // Stored before the server is asked, so the pair stays on the device even when the server
    // refuses the sign-in.
    googleUserId = user.userId;
    googleIdToken = user.idToken;
    Store(USER_ID_KEY, googleUserId);
    Store(ID_TOKEN_KEY, googleIdToken);

    Json serviceData = {{"id", user.userId}, {"idToken", user.idToken}, {"authCode", user.authCode}};
    // Of these texts the empty ones are left out, whereas the id and the two credentials above are
    // sent as they are.
    AddTexts(serviceData, {{"given_name", user.givenName},
                           {"family_name", user.familyName},
                           {"email", user.email},
                           {"name", user.displayName},
                           {"picture", user.imageUrl}});
    Json profile = Json::object();
    AddTexts(profile, {{"firstName", user.givenName},
                       {"lastName", user.familyName},
                       {"email", user.email},
                       {"avatar", user.imageUrl}});

    // The user is captured by copy, because the reference need not outlive this call and the names
    // are needed when the answer arrives.
    SignInAtServer("users:nativeSignInWithGoogle", std::move(serviceData), std::move(profile),
                   [this, user](const ServerAnswer& answer) {
                       if (answer.error) return OnGoogleLogInError(401, *answer.error);
                       const std::string userId = answer.userId.value_or(""),
                                         token = answer.token.value_or("");
                       // An absent value and an empty one count alike: an answer with a user id
                       // but no token is reported as 401.
                       if (userId.empty() || token.empty()) {
                           return OnGoogleLogInError(401, "No user id or token returned");
                       }
                       OnLogIn.Raise(userId, token, NameOrNone(user.givenName), NameOrNone(user.familyName));
                   });
}

void GoogleAuthenticationManager::OnGoogleLogInError(int code, const std::string& reason) {
    EngineLog::Info(fmt::format("Vantle -> Google User Auth failed code: {} reason: {}", code, reason));
    OnLoginError.Raise(code, reason);
}

}  // namespace Vantle::Authentication
