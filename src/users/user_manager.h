#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/json.h"
#include "net/network_error.h"
#include "platform/texts.h"
#include "records/layer_reference_set.h"
#include "records/layer_set.h"
#include "records/user.h"
#include "util/logging.h"

namespace Ostrel::DDP {
class DdpAccount;
struct MethodCall;
struct DdpError;
}  // namespace Ostrel::DDP

namespace Vantle::Authentication {
class SocialAuthenticationManager;
}

namespace Vantle::Users {

// Signs the user in, keeps the sign-in alive and holds the own user record.
//
// Every sign-in takes the same road: the server accepts it, hands out the API and web tokens, and the
// web view signs in to the server's pages with the web token. Only then is the user `loggedIn`.
class UserManager : public Component, public Util::ILoggable {
public:
    using UserEvent = Event<const std::shared_ptr<User>&>;

    static inline Handle<UserManager> instance;

    // Never null once the manager has woken.
    const std::shared_ptr<User>& user() const { return _user; }
    // A null record is ignored.
    void setUser(std::shared_ptr<User> user);

    void ResumeSessionWithToken();
    void LoginWithPassword(const std::string& username, const std::string& password);
    void Register(const std::string& username, const std::string& email, const std::string& password);
    void LoginWithDigest();
    void StopLoginAttempt();
    void OnWebViewAutoLoginSuccess();
    void OnWebViewAutoLoginError();
    void Logout();
    void PurgeUserData();
    // Also takes the splash screen away.
    void ShowDialog(const std::string& name);

    void SignInWithApple();
    void SignInWithFacebook();
    void SignInWithGoogle();
    // These add a provider to the account that is signed in. The session stays as it is.
    void LinkWithApple();
    void LinkWithFacebook();
    void LinkWithGoogle();
    // Silently, with an account that the device already has.
    void AttemptQuickLogin();
    // Answers once, and possibly before it returns.
    void CheckSocialSignIn(std::function<void(bool granted)> callback);

    // Null when the settings file held no user.
    void PrepareLoadedUser(std::shared_ptr<User> loadedUser);
    bool IsValidUsername(const std::string& username, std::optional<LocalizedText>& error) const;
    bool IsValidPassword(const std::string& password, std::optional<LocalizedText>& error) const;
    void FinishOnboarding();
    void ResetPassword(const std::string& email);
    void Befriend(const std::string& token);
    void UpdateGroupLayers();

    bool loggedIn = false;  // stays true while the link is down
    Layers::LayerSet groups;
    LocalizedText userNameTooShort, passwordTooShort;
    bool loginOnConnect = false;
    float networkTimeout = 30;             // seconds
    float webViewAutoLoginRetryDelay = 1;  // seconds
    // Becomes the stored method when the tokens arrive.
    std::optional<std::string> pendingLoginMethod;
    bool webViewAutoLoginFinished = false;

    Event<> OnLoggingIn, OnAuthTokensReceived, OnResetPasswordEmailSent;
    // OnLoggedIn comes again after every reconnection. OnLoggedOut carries the purged user.
    UserEvent OnLoggedIn, OnLoggedOut;
    Event<int /*code*/, const std::string& /*reason*/> OnLogInError;
    Event<const Networking::NetworkError&> OnNetworkError;
    UserEvent OnUserAdded, OnUserChanged, OnUserRemoved;
    Event<const std::shared_ptr<User>&, const std::vector<std::string>& /*roles*/> OnOwnRolesChanged;
    Event<const Layers::LayerReferenceSet&> OnUserLayerReferencesChanged;
    Event<const Layers::LayerSet&> OnUserLayersChanged;
    // Both are null when a sign-in completes.
    Event<const Json& /*fields*/, const Json& /*cleared*/> OnOwnUserChanged;

private:
    using Account = Ostrel::DDP::DdpAccount;
    using Call = Ostrel::DDP::MethodCall;
    using Provider = Authentication::SocialAuthenticationManager;
    using ErrorHandler = void (UserManager::*)(int code, const std::string& reason);

    // The session
    void WhenWoken() override;
    void WhenStarted() override;
    void OnConnected();
    void OnDisconnected();
    void OnClosed();
    void StartNetworkAccessTimer(bool onErrorResume);
    void StopNetworkAccessTimer();
    Routine NetworkAccessTimer(bool onErrorResume);
    void BeginPasswordAttempt(const std::string& password);
    void OnDdpAccountLoggedIn(Account& account);
    void OnDdpAccountLoginError(Account& account, const Ostrel::DDP::DdpError& error);
    void OnDdpAccountLoggedOut(Account& account);
    void OnReceiveAuthTokens(const Call& call);
    void OnWebViewReady(const std::string& path);
    Routine LogoutAtServer();
    void CleanUpAfterLogout();

    // The providers
    void SignInWith(Provider& provider, const std::string& method);
    void ListenTo(Provider& provider, const std::string& method, ErrorHandler onError);
    void QuickLoginWith(Provider& provider, const std::string& method, ErrorHandler onError);
    void RemoveSocialEventHandlers();
    void OnSocialLoginRunning();
    void OnSocialLogIn(const std::string& userId, const std::string& authToken,
                       const std::optional<std::string>& firstName,
                       const std::optional<std::string>& lastName);
    void OnSocialLoginError(int code, const std::string& reason);
    void OnAppleQuickLoginFailed(int code, const std::string& reason);
    void OnFacebookQuickLoginFailed(int, const std::string&) { OnAllQuickLoginsFailed(); }
    void OnGoogleQuickLoginFailed(int, const std::string&) { OnAllQuickLoginsFailed(); }
    void OnAllQuickLoginsFailed();

    // The own user's document
    void SaveOnOwnUserChanged(const Json& fields, const Json& cleared);
    void SetupUserDatabase();
    void OnDdpUserAdded(const std::string& id, const Json& fields);
    void UpdateOwnUser(const std::string& id, const Json& fields);
    void OnDdpUserChanged(const std::string& id, const Json& fields, const Json& cleared);
    void OnDdpUserRemoved(const std::string& id);
    void SubscribeOwnUser();
    void RequestRoles();
    void OnReceiveRoles(const Call& call);
    void OnOwnUserLayersChanged(const Layers::LayerReferenceSet& references);
    void GetUserGroupLayers(const Layers::LayerReferenceSet& references);

    std::shared_ptr<User> _user;
    RoutineHandle networkAccessTimer_;
    RoutineHandle routineToCancel_;  // the account's routine that the timer gives up on
    RoutineHandle digestSignIn_;     // the sign-in again after the server ended the session
    RoutineHandle webSignInRetry_;
    RoutineHandle logout_;
    bool resumeHeldBack_ = false;  // a link came up while the sign-out was under way
};

}  // namespace Vantle::Users
