// Signing in and out at the server and in the web view.

#include "users/user_manager.h"

#include <fmt/format.h>

#include "ddp/ddp_account.h"
#include "ddp/ddp_connection.h"
#include "engine/scene.h"
#include "net/ddp_connection_manager.h"
#include "platform/device.h"
#include "platform/ports.h"
#include "platform/text.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/hud/splash_screen.h"
#include "upload/upload_spooler.h"
#include "users/facebook_authentication_manager.h"
#include "users/google_authentication_manager.h"
#include "users/session_access.h"
#include "util/redaction.h"
#include "web/vantle_web_view.h"

namespace Vantle::Users {
namespace {

using namespace Access;
using Ostrel::DDP::DdpAccount;

DdpAccount& ServerAccount() {
    return *Network().ddp->account;
}

UI::VantleWebView& WebView() {
    return *UI::VantleWebView::instance;
}

}  // namespace

void UserManager::WhenWoken() {
    instance = this;
    // A blank user in place of null, since the class reads _user without a test.
    setUser(std::make_shared<User>());
}

// Connects the events that carry a session forward: a connection leads to a resume, an accepted
// login to the request for tokens, and a loss of the login to the clean-up.
void UserManager::WhenStarted() {
    Log("Start");
    OnOwnUserChanged.Add(*this, &UserManager::SaveOnOwnUserChanged);
    Network().OnConnected.Add(*this, &UserManager::OnConnected);
    Network().OnDisconnected.Add(*this, &UserManager::OnDisconnected);
    Network().OnClosed.Add(*this, &UserManager::OnClosed);
    SetupUserDatabase();
    ServerAccount().OnLoggedIn.Add(*this, &UserManager::OnDdpAccountLoggedIn);
    ServerAccount().OnLoginError.Add(*this, &UserManager::OnDdpAccountLoginError);
    ServerAccount().OnLoggedOut.Add(*this, &UserManager::OnDdpAccountLoggedOut);
}

void UserManager::OnConnected() {
    Log("OnConnected");
    // Without the flag a new link stays signed out. BeginPasswordAttempt turns it on, so that
    // later reconnects resume the session.
    if (!loginOnConnect) return;
    // A waiting "logout" goes out first on the new link, and a resume behind it would undo it.
    resumeHeldBack_ = logout_.running();
    if (!resumeHeldBack_) ResumeSessionWithToken();
}

void UserManager::OnDisconnected() {
    Log("OnDdpDisconnected");
}

// A normal closure forgets the calls that wait, so a sign-out among them has to be asked for again.
void UserManager::OnClosed() {
    if (!logout_.running()) return;
    logout_.Stop();
    // The flag resumeHeldBack_ is left as it is, so the new routine takes over a resume that the
    // old one was to make.
    logout_ = StartRoutine(LogoutAtServer());
}

void UserManager::StartNetworkAccessTimer(bool onErrorResume) {
    // One timer at a time: a new attempt gets the full networkTimeout, and the timer of the one
    // before cannot cut it short.
    networkAccessTimer_.Stop();
    networkAccessTimer_ = StartRoutine(NetworkAccessTimer(onErrorResume));
}

void UserManager::StopNetworkAccessTimer() {
    if (networkAccessTimer_.running()) Log("StopNetworkAccessTimer");
    std::exchange(networkAccessTimer_, {}).Stop();
    // Drops the handle without calling Stop on the attempt, so a later timeout has nothing old to
    // cancel. Whoever wants to stop the attempt itself has to do so before calling this method.
    routineToCancel_ = {};
}

Routine UserManager::NetworkAccessTimer(bool onErrorResume) {
    Log("NetworkAccessTimer", fmt::format("Starting Timer for {} seconds", NumberText(networkTimeout)));
    const double startedAt = scene().realSeconds();
    co_await WaitSeconds(networkTimeout);

    const auto elapsed = static_cast<float>(scene().realSeconds() - startedAt);
    LogError("NetworkAccessTimer",
             fmt::format("Network Access Timeout {}>{}s", NumberText(elapsed), NumberText(networkTimeout)));
    // The attempt is stopped and its handle cleared before the event is raised, so that an attempt
    // started by a listener is not the one that gets stopped.
    std::exchange(routineToCancel_, {}).Stop();
    OnNetworkError.Raise({"408", "Connection Timed Out"});
    if (onErrorResume) {
        Log("NetworkAccessTimer", "Retry to resume session with token");
        // Has to stay last, because it replaces networkAccessTimer_, the routine that is running
        // here. The new timer is again one that resumes, so the retries go on until an answer
        // stops them or the token is gone.
        ResumeSessionWithToken();
    }
}

void UserManager::StopLoginAttempt() {
    StopNetworkAccessTimer();
}

void UserManager::ResumeSessionWithToken() {
    // Without a token there is nothing to resume, so callers need not test for one.
    if (Credentials().autoLoginToken.empty()) return;
    // A method chosen for a newer attempt is kept. Otherwise the stored one is carried over, so a
    // resumed "google" session is written back as "google" in OnReceiveAuthTokens.
    if (!pendingLoginMethod && !Credentials().loginMethod.empty())
        pendingLoginMethod = Credentials().loginMethod;
    Benchmark("Resume session with token");
    Log("ResumeSessionWithToken", "Auto-login with existing token");
    OnLoggingIn.Raise();
    // Started ahead of the request, so that even an early answer finds the timer running and can
    // stop it.
    StartNetworkAccessTimer(true);
    routineToCancel_ = StartRoutine(ServerAccount().ResumeSession(Credentials().autoLoginToken));
}

void UserManager::LoginWithPassword(const std::string& username, const std::string& password) {
    Log("LoginWithPassword", "Logging user in.");
    BeginPasswordAttempt(password);
    routineToCancel_ = StartRoutine(ServerAccount().Login(username, password));
}

void UserManager::Register(const std::string& username, const std::string& email,
                           const std::string& password) {
    Log("Register");
    BeginPasswordAttempt(password);
    routineToCancel_ = StartRoutine(ServerAccount().CreateUserAndLogin(username, email, password));
}

void UserManager::BeginPasswordAttempt(const std::string& password) {
    // A provider that answers late must not take this attempt over.
    RemoveSocialEventHandlers();
    pendingLoginMethod = "password";
    OnLoggingIn.Raise();
    // Kept so that LoginWithDigest can sign in again once the token has expired. It is not saved
    // here; OnDdpAccountLoggedIn saves it together with the new token after the server has
    // accepted the password.
    Credentials().digest = DdpAccount::GetDigest(password);
    loginOnConnect = true;
    // With false, a timeout is reported as an error and no resume follows.
    StartNetworkAccessTimer(false);
}

void UserManager::LoginWithDigest() {
    const App::LoginCredentials& credentials = Credentials();
    // A digest sign-in needs all three: the password method, a known username and a digest. A
    // session from "facebook", for example, ends in Logout and so at the login dialog.
    if (credentials.loginMethod != "password" || _user->username.empty() || credentials.digest.empty()) {
        return Logout();
    }
    Log("LoginWithDigest", "Auto-login with stored password digest.");
    // Has a handle of its own, apart from the routineToCancel_ that a timeout stops, so
    // CleanUpAfterLogout has to look at both.
    digestSignIn_ = StartRoutine(ServerAccount().LoginWithDigest(_user->username, credentials.digest));
}

void UserManager::OnDdpAccountLoggedIn(DdpAccount& account) {
    Benchmark("DDP account logged in");
    Log("OnDdpAccountLoggedIn");
    _user->userId = account.userId;
    Credentials().autoLoginToken = account.token;
    // Saved at once, so the next start can resume the session even if the steps below fail.
    Save();

    RequestRoles();
    SubscribeOwnUser();
    Benchmark("Request Auth Tokens");
    Log("RequestAuthTokens");
    // The user does not count as logged in yet. The access timer of the attempt runs on and covers
    // the wait for these tokens and for the web view.
    Network().Call("users:requestTokens")->OnResult.Add(*this, &UserManager::OnReceiveAuthTokens);
}

void UserManager::OnReceiveAuthTokens(const Call& call) {
    App::LoginCredentials& credentials = Credentials();
    const std::string apiToken = AsString(At(call.result, "serverApiToken")).value_or("");
    const std::string webToken = AsString(At(call.result, "httpAuthToken")).value_or("");
    // Both tokens are needed. The timer is stopped because this failure ends the attempt, and a
    // timeout would report it a second time.
    if (apiToken.empty() || webToken.empty()) {
        StopNetworkAccessTimer();
        return OnNetworkError.Raise({"401", "Authentication failed"});
    }
    if (credentials.autoLoginToken.empty()) return;  // signed out since they were asked for

    Benchmark("Auth Tokens received");
    Log("OnReceiveAuthTokens", fmt::format("pendingLoginMethod={} credentials.loginMethod={}",
                                           pendingLoginMethod.value_or(""), credentials.loginMethod));
    // The method becomes the stored one at this point, so an attempt that failed earlier leaves
    // the previous method in place.
    if (pendingLoginMethod) credentials.loginMethod = *pendingLoginMethod;
    credentials.serverApiToken = apiToken;
    credentials.httpAuthToken = webToken;
    Save();
    OnAuthTokensReceived.Raise();

    // The page and the tokens can arrive in either order. If the page was first, its event has
    // passed and the handler is called directly.
    if (WebView().ready) {
        Log("OnReceiveAuthTokens", "Web view already ready");
        OnWebViewReady(WebView().currentUrl);
    } else {
        Log("OnReceiveAuthTokens", "Web view not ready");
        // Tokens that arrive twice before the page has loaded would otherwise register the handler
        // twice.
        WebView().OnLoaded.RemoveAll(*this);
        WebView().OnLoaded.Add(*this, &UserManager::OnWebViewReady);
    }
}

void UserManager::OnWebViewReady(const std::string& path) {
    // A page address can carry secrets, so the log and the benchmark get this form and not path
    // itself.
    const std::string shownPath = Util::WithoutSecrets(path);
    Benchmark("Webview ready " + shownPath);
    Log("OnWebViewReady", shownPath);
    // One load is enough; later page loads must not start another auto-login.
    WebView().OnLoaded.RemoveAll(*this);

    if (webViewAutoLoginFinished) Log("OnWebViewReady", "Auto-login already finished; skipping.");
    // After a reconnect the tokens come again while the page is still signed in. Going straight to
    // the success step stops the timer without a second web login. The Windows editor takes the
    // same short way.
    if (webViewAutoLoginFinished || ports().device.info().isWindowsEditor())
        return OnWebViewAutoLoginSuccess();
    WebView().AutoLoginWithToken(Credentials().httpAuthToken);
}

void UserManager::OnWebViewAutoLoginSuccess() {
    // A success that arrives after a sign-out finds no token and must not mark the user as logged
    // in.
    if (Credentials().autoLoginToken.empty())
        return LogWarning("OnWebViewAutoLoginSuccess", "Nobody is signing in.");
    Benchmark("Webview auto-login successful");
    webViewAutoLoginFinished = true;
    Log("OnWebViewAutoLoginSuccess", "User " + _user->displayName() + " logged in.");
    // Set before the events below, so that their listeners see the finished state.
    loggedIn = true;
    webSignInRetry_.Stop();
    StopNetworkAccessTimer();
    OnOwnUserChanged.Raise(nullptr, nullptr);
    OnLoggedIn.Raise(std::shared_ptr(_user));
}

void UserManager::OnWebViewAutoLoginError() {
    LogError("OnWebViewAutoLoginError", "AutoLoginError");
    // One retry at a time: every repeated resume would otherwise add a chain of its own.
    webSignInRetry_.Stop();
    webSignInRetry_ = CallAfter(webViewAutoLoginRetryDelay, [this] {
        // Looked up again after the delay, because the user can have signed out in the meantime.
        // Another failure comes back to this method and schedules the next try.
        if (Credentials().httpAuthToken.empty()) return;
        Log("OnWebViewAutoLoginError", "Retry auto-login");
        WebView().AutoLoginWithToken(Credentials().httpAuthToken);
    });
}

void UserManager::OnDdpAccountLoginError(DdpAccount&, const Ostrel::DDP::DdpError& ddpError) {
    constexpr auto METHOD = "OnDdpAccountLoginError";
    const Networking::NetworkError error = Networking::NetworkConnectionManager::Ddp2NetworkError(ddpError);
    LogError(METHOD, fmt::format("OnDdpAccountLoginError {} ({})", error.reason, error.errorCode));
    // The server has answered, so the timer must not report a timeout on top. It comes before the
    // branches because they return early.
    StopNetworkAccessTimer();

    // Code and text are compared together, since 403 also stands for a user without a password. If
    // the server changed this wording, an expired token would be reported as a network error and
    // the stored digest left unused.
    if (error.errorCode == "403" &&
        error.reason == "You've been logged out by the server. Please log in again.") {
        LogError(METHOD, "Login token expired.");
        return LoginWithDigest();
    }
    if (error.errorCode == "403" && error.reason == "User has no password set")
        return ShowDialog("resetPassword");
    // Unlike the two cases above, this one goes on to raise OnNetworkError, so listeners learn why
    // the login dialog is back.
    if (error.errorCode == "Login Forbidden") {
        LogError(METHOD, "Invalid credentials");
        Logout();
    }
    OnNetworkError.Raise(error);
}

void UserManager::Logout() {
    Log("Logout");
    // Without a login at the server the clean-up runs at once. Otherwise it waits for
    // OnDdpAccountLoggedOut, and the user's data stays until then.
    if (!ServerAccount().isLogged) return CleanUpAfterLogout();
    Log("Logout", "Logging out from DDP account");
    // A second call while the first still waits does not send another sign-out.
    if (!logout_.running()) logout_ = StartRoutine(LogoutAtServer());
}

Routine UserManager::LogoutAtServer() {
    co_await ServerAccount().Logout();
    // This does something only after a refusal, which leaves the token in place.
    if (std::exchange(resumeHeldBack_, false)) ResumeSessionWithToken();
}

void UserManager::OnDdpAccountLoggedOut(DdpAccount&) {
    Log("OnDdpAccountLoggedOut", "User logged out.");
    CleanUpAfterLogout();
}

void UserManager::CleanUpAfterLogout() {
    // Copied before PurgeUserData resets the settings, because the choice of provider at the end
    // depends on it.
    const std::string method = Credentials().loginMethod;
    // A sign-in that is still on its way would bring the user back.
    if (routineToCancel_.running() || digestSignIn_.running()) {
        routineToCancel_.Stop();
        digestSignIn_.Stop();
        ServerAccount().AbandonSignIns();
    }
    // Clears routineToCancel_, so it has to follow the test above, which would otherwise miss a
    // running attempt.
    StopNetworkAccessTimer();
    WebView().OnLoaded.RemoveAll(*this);
    // Otherwise the next user's tokens would skip the web login and the page would stay signed
    // out.
    webViewAutoLoginFinished = false;
    loggedIn = false;
    WebView().SendEvent("logout");
    PurgeUserData();
    // PurgeUserData has replaced the user by now, so listeners get the blank one and not the one
    // who has left.
    OnLoggedOut.Raise(std::shared_ptr(_user));
    ShowDialog("login");
    // The provider's own session ends too. After a password login neither line applies.
    if (method == "facebook") Authentication::FacebookAuthenticationManager::instance->Logout();
    if (method == "google") Authentication::GoogleAuthenticationManager::instance->Logout();
}

void UserManager::PurgeUserData() {
    Log("PurgeUserData");
    auto blank = std::make_shared<User>();
    // The language is carried over to the blank user, so signing out does not change it.
    blank->language = _user->language;
    setUser(std::move(blank));
    groups = {};
    App::SettingsManager::instance->Reset();
    // Writes the reset settings out, so that the next start does not resume the session that was
    // just ended.
    Save();
    Networking::UploadSpooler::instance->ClearAllJobs();
}

void UserManager::ShowDialog(const std::string& name) {
    // The splash screen can be gone already, hence the test; the dialog manager has to exist.
    if (UI::SplashScreen::instance) UI::SplashScreen::instance->Hide();
    UI::DialogManager::instance->ShowDialog(name);
}

}  // namespace Vantle::Users
