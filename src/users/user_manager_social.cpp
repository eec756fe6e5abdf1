// Signing in through Apple, Facebook and Google.

#include <fmt/format.h>

#include "users/apple_authentication_manager.h"
#include "users/facebook_authentication_manager.h"
#include "users/google_authentication_manager.h"
#include "users/session_access.h"
#include "users/user_manager.h"

namespace Vantle::Users {
namespace {

using namespace Access;
using Authentication::SocialAuthenticationManager;

// These accessors hand out the common base, so that the code below treats the three alike. Each
// manager must exist before its accessor is called.
SocialAuthenticationManager& Apple() {
    return *Authentication::AppleAuthenticationManager::instance;
}
SocialAuthenticationManager& Facebook() {
    return *Authentication::FacebookAuthenticationManager::instance;
}
SocialAuthenticationManager& Google() {
    return *Authentication::GoogleAuthenticationManager::instance;
}

// The provider's window may stop the app, so the dialog gets to draw its busy state first.
Routine LoginAfterDrawing(Handle<SocialAuthenticationManager> provider) {
    co_await EndOfFrame();
    provider->Login();
}

}  // namespace

void UserManager::SignInWithApple() {
    Log("SignInWithApple");
    SignInWith(Apple(), "apple");
}

void UserManager::SignInWithFacebook() {
    Log("SignInWithFacebook");
    SignInWith(Facebook(), "facebook");
}

void UserManager::SignInWithGoogle() {
    Log("SignInWithGoogle");
    SignInWith(Google(), "google");
}

// No listeners are added and no timer is started, so this call does not by itself lead to
// OnSocialLogIn. The same holds for the other two.
void UserManager::LinkWithApple() {
    Apple().Login();
}

void UserManager::LinkWithFacebook() {
    Facebook().Login();
}

void UserManager::LinkWithGoogle() {
    Google().Login();
}

void UserManager::SignInWith(Provider& provider, const std::string& method) {
    OnLoggingIn.Raise();
    // Listeners and timer are in place before the provider is asked, which happens at the end of
    // the frame, so its answer finds them.
    ListenTo(provider, method, &UserManager::OnSocialLoginError);
    StartNetworkAccessTimer(false);
    StartRoutine(LoginAfterDrawing(provider));
}

// Only the latest attempt is listened to. The time-out does not end that: a late answer still counts.
void UserManager::ListenTo(Provider& provider, const std::string& method, ErrorHandler onError) {
    // Clears all three providers, since the attempt before may have gone to another one; without
    // this, its late answer would sign the user in as well.
    RemoveSocialEventHandlers();
    pendingLoginMethod = method;
    provider.OnLogIn.Add(*this, &UserManager::OnSocialLogIn);
    provider.OnLoginError.Add(*this, onError);
}

void UserManager::RemoveSocialEventHandlers() {
    for (Provider* provider : {&Apple(), &Facebook(), &Google()}) {
        provider->OnLogInRunning.RemoveAll(*this);
        provider->OnLogIn.RemoveAll(*this);
        provider->OnLoginError.RemoveAll(*this);
    }
}

// Only quick logins listen for this. SignInWith raises OnLoggingIn itself, so there the event
// would come twice.
void UserManager::OnSocialLoginRunning() {
    OnLoggingIn.Raise();
}

void UserManager::OnSocialLogIn(const std::string& userId, const std::string& authToken,
                                const std::optional<std::string>& firstName,
                                const std::optional<std::string>& lastName) {
    Log("OnSocialLogIn", fmt::format("userId={} firstName={} lastName={}", userId, firstName.value_or(""),
                                     lastName.value_or("")));
    networkAccessTimer_.Stop();
    RemoveSocialEventHandlers();
    _user->userId = userId;
    Credentials().autoLoginToken = authToken;
    Save();
    // Without a name from the provider, the profile keeps the one it has.
    if (firstName) _user->profile.firstName = *firstName;
    if (lastName) _user->profile.lastName = *lastName;
    // The link may drop while the permission dialogs are still up.
    loginOnConnect = true;
    ResumeSessionWithToken();
}

void UserManager::OnSocialLoginError(int code, const std::string& reason) {
    networkAccessTimer_.Stop();
    LogError("OnSocialLoginError", fmt::format("errorCode={} reason={}", code, reason));
    RemoveSocialEventHandlers();
    // Raised last: a listener may start a new attempt right away, and removing the handlers after
    // that would take the new ones off.
    OnLogInError.Raise(code, reason);
}

// Apple goes first; its failure moves on to Facebook, and Facebook's failure ends the round.
void UserManager::AttemptQuickLogin() {
    Log("AttemptQuickLogin");
    QuickLoginWith(Apple(), "apple", &UserManager::OnAppleQuickLoginFailed);
}

void UserManager::OnAppleQuickLoginFailed(int, const std::string&) {
    QuickLoginWith(Facebook(), "facebook", &UserManager::OnFacebookQuickLoginFailed);
}

// Raises no OnLogInError, so a quick login that comes to nothing ends without a message.
void UserManager::OnAllQuickLoginsFailed() {
    RemoveSocialEventHandlers();
}

void UserManager::QuickLoginWith(Provider& provider, const std::string& method, ErrorHandler onError) {
    ListenTo(provider, method, onError);
    // Must follow ListenTo, which removes this handler too. QuickLogin comes last, so that an
    // answer given before it returns is still heard.
    provider.OnLogInRunning.Add(*this, &UserManager::OnSocialLoginRunning);
    provider.QuickLogin();
}

void UserManager::CheckSocialSignIn(std::function<void(bool)> callback) {
    const std::string method = Credentials().loginMethod;
    Log("CheckSocialSignIn", "Login method " + method);
    if (method == "apple") return Apple().CheckCredentials(std::move(callback));
    if (method == "facebook") return Facebook().CheckCredentials(std::move(callback));
    if (method == "google") return Google().CheckCredentials(std::move(callback));
    // Reached for "password" and for an empty method, for example, and answers before this method
    // returns.
    callback(false);
}

}  // namespace Vantle::Users
