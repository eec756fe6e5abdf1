/*
 * Signs the user in with Apple and passes the credential on to the server, whose answer decides
 * the login. WhenWoken sets client_ only where sign-in is supported, so the methods that use it
 * check it first. Login and QuickLogin share one pair of handlers, and errors from Apple, from the
 * server and from an unsupported platform all end in OnAppleLoginError. The user id stored at a
 * login is the one CheckCredentials later asks about.
 */
#include "users/apple_authentication_manager.h"

#include <fmt/format.h>

#include "engine/log.h"
#include "platform/apple_sign_in.h"
#include "platform/device.h"
#include "platform/ports.h"
#include "platform/text.h"
#include "util/cryptography.h"

namespace Vantle::Authentication {
namespace {

constexpr auto USER_ID_KEY = "auth.apple.userId";
constexpr auto ACCESS_TOKEN_KEY = "auth.apple.accessToken";

Json ProfileOf(const AppleCredential& credential) {
    Json profile = Json::object();
    // Apple hands over name and email only when a user first authorises the app, so at later
    // logins both are usually absent and leave no key here.
    if (const auto& name = credential.fullName) {
        profile["name"] = {{"firstName", name->givenName}, {"lastName", name->familyName}};
    }
    if (credential.email) profile["email"] = *credential.email;
    return profile;
}

Json ServiceDataOf(const AppleCredential& credential, const Json& profile) {
    Json data = {{"id", credential.userId}};
    // The authorization code goes by the name of access token, both here and in the store.
    if (credential.authorizationCode) data["accessToken"] = *credential.authorizationCode;
    if (credential.identityToken) data["idToken"] = *credential.identityToken;
    std::vector<std::string> scope;
    // Each part of the profile is copied under its own key, and scope lists those keys. With name
    // and email present it holds both words, with neither it is empty.
    for (const auto& [key, value] : profile.items()) {
        data[key] = value;
        scope.push_back(key);
    }
    data["scope"] = Join(scope, " ");
    return data;
}

}  // namespace

void AppleAuthenticationManager::WhenWoken() {
    instance = this;
    if (ports().appleSignIn.supported()) client_ = &ports().appleSignIn;
}

void AppleAuthenticationManager::WhenStarted() {
    StartRoutine(DeliverCallbacks());
}

Routine AppleAuthenticationManager::DeliverCallbacks() {
    while (true) {
        // A callback that fails must not end the delivery of all later ones.
        if (client_) LogFailures("Apple sign-in", [this] { client_->Update(); });
        // Waits even without a client. The interval is read anew each round, so a change takes
        // effect after the wait in progress.
        co_await WaitSeconds(updateInterval);
    }
}

void AppleAuthenticationManager::CheckCredentials(OnSocialLoginCheckCredentialsDelegate callback) {
    const std::string userId = ReadStored(USER_ID_KEY);
    // Without an iPhone, a stored id or a client, the answer is false before this method returns.
    // Otherwise only the state Authorized gives true, and an error counts as false.
    if (!ports().device.info().isIPhone() || userId.empty() || !client_) return callback(false);
    client_->GetCredentialState(userId,
                                WhileAlive(*this,
                                           [callback](AppleCredentialState state) {
                                               callback(state == AppleCredentialState::Authorized);
                                           }),
                                WhileAlive(*this, [callback](const AppleError&) { callback(false); }));
}

void AppleAuthenticationManager::Login() {
    if (!client_) return ReportUnsupported();
    // Each login gets a fresh nonce, set before the request that carries it.
    nonce = Util::Cryptography::RandomSecret();
    BeginRequest();
    client_->Login({.fullName = true, .email = true, .nonce = nonce}, SuccessHandler(), FailureHandler());
}

void AppleAuthenticationManager::QuickLogin() {
    // Stricter than Login, which needs only a client. This request also names no wish for name or
    // email.
    if (!ports().device.info().isIPhone() || !client_) return ReportUnsupported();
    BeginRequest();
    client_->QuickLogin(SuccessHandler(), FailureHandler());
}

std::function<void(const AppleCredential&)> AppleAuthenticationManager::SuccessHandler() {
    return WhileLatest([this](const AppleCredential& credential) { OnAppleLoggedIn(credential); });
}

std::function<void(const AppleError&)> AppleAuthenticationManager::FailureHandler() {
    return WhileLatest([this](const AppleError& error) { OnAppleLoginError(error.code, error.description); });
}

void AppleAuthenticationManager::OnAppleLoggedIn(const AppleCredential& credential) {
    OnLogInRunning.Raise();
    if (!credential.isAppleId) return;

    Store(USER_ID_KEY, credential.userId);
    // A missing code or identity token only brings a warning, and the server gets the data without
    // that key.
    if (credential.authorizationCode) {
        Store(ACCESS_TOKEN_KEY, *credential.authorizationCode);
    } else {
        LogWarning("OnAppleLoggedIn", "Auth Token is null");
    }
    if (!credential.identityToken) LogWarning("OnAppleLoggedIn", "Id Token is null");
    // Without a name, the listeners of OnLogIn get the fields of a default Name.
    const auto name = credential.fullName.value_or(AppleCredential::Name{});
    Log("OnAppleLoggedIn", fmt::format("userId: {} email: {} firstName: {} lastName: {}", credential.userId,
                                       credential.email.value_or(""), name.givenName, name.familyName));

    const Json profile = ProfileOf(credential);
    SignInAtServer("users:nativeSignInWithApple", ServiceDataOf(credential, profile), profile,
                   [this, name](const ServerAnswer& answer) {
                       // A refusal by the server is reported under 401, the HTTP status for
                       // unauthorized, through the same event as Apple's errors.
                       if (answer.error) return OnAppleLoginError(401, *answer.error);
                       if (!answer.userId || !answer.token) return;
                       OnLogIn.Raise(*answer.userId, *answer.token, name.givenName, name.familyName);
                   });
}

void AppleAuthenticationManager::OnAppleLoginError(int code, const std::string& reason) {
    EngineLog::Info(fmt::format("Vantle -> Apple User Auth failed code: {} reason: {}", code, reason));
    OnLoginError.Raise(code, reason);
}

void AppleAuthenticationManager::ReportUnsupported() {
    // Raised before Login or QuickLogin returns, so a listener has to be in place before the call.
    OnAppleLoginError(428, "Sign In With Apple not supported on this platform");
}

}  // namespace Vantle::Authentication
