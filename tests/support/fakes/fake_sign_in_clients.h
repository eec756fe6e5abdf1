/*
 * Holds sign-in requests open until a test decides how they end. A request stores its arguments
 * and callbacks in public fields and returns without answering; the test then calls the stored
 * callback, as often and as late as it likes. Flags such as `isSupported` and `isInitialized` are
 * set by the test too, and calling a callback does not change them by itself.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/apple_sign_in.h"
#include "platform/facebook_sdk.h"
#include "platform/google_sign_in.h"

// Each client keeps the callbacks of its latest request, for the test to call.
namespace Vantle::Testing {

struct FakeAppleSignIn : AppleSignIn {
    bool supported() const override { return isSupported; }
    void GetCredentialState(const std::string& userId, std::function<void(AppleCredentialState)> done,
                            Failure failed) override {
        checkedUserId = userId;
        answerState = std::move(done);
        // One `fail` serves all three Apple requests, so a credential check made during a login
        // replaces the login's failure callback, while `succeed` still belongs to the login.
        fail = std::move(failed);
    }
    void Login(const LoginOptions& options, Success done, Failure failed) override {
        logins.push_back(options);
        succeed = std::move(done);
        fail = std::move(failed);
    }
    void QuickLogin(Success done, Failure failed) override {
        // Shares `succeed` with `Login`; the counter and the `logins` list tell which kind was
        // asked for.
        ++quickLogins;
        succeed = std::move(done);
        fail = std::move(failed);
    }
    void Update() override { ++updates; }

    bool isSupported = false;
    std::vector<LoginOptions> logins;
    int quickLogins = 0, updates = 0;
    std::string checkedUserId;
    std::function<void(AppleCredentialState)> answerState;
    Success succeed;
    Failure fail;
};

struct FakeFacebookSdk : FacebookSdk {
    bool initialized() const override { return isInitialized; }
    // `isInitialized` stays false here. A test that wants a finished start sets it before calling
    // `finishInitializing`, in case the callback looks at it.
    void Initialize(std::function<void()> done) override { finishInitializing = std::move(done); }
    void ActivateApp() override { ++activations; }
    bool loggedIn() const override { return isLoggedIn; }
    void LogInWithReadPermissions(const std::vector<std::string>& wanted, LoginCallback done) override {
        permissions = wanted;
        answerLogin = std::move(done);
    }
    // Kept apart from `answerLogin`, so a status check and a login can be pending together and be
    // answered in either order.
    void RetrieveLoginStatus(LoginCallback done) override { answerStatus = std::move(done); }
    void GraphGet(const std::string& query, std::function<void(const FacebookGraphResult&)> done) override {
        graphQuery = query;
        answerGraph = std::move(done);
    }
    // Takes effect immediately, unlike logging in, where the test has to set the flag.
    void LogOut() override { isLoggedIn = false; }

    bool isInitialized = false, isLoggedIn = false;
    int activations = 0;
    std::vector<std::string> permissions;
    std::string graphQuery;
    std::function<void()> finishInitializing;
    LoginCallback answerLogin, answerStatus;
    std::function<void(const FacebookGraphResult&)> answerGraph;
};

struct FakeGoogleSignIn : GoogleSignIn {
    void Configure(const Configuration& wanted) override { configuration = wanted; }
    void EnableDebugLogging(bool) override {}
    void SignIn(Completion done) override { answer = std::move(done); }
    // Has its own slot, so a silent attempt does not displace the callback of a visible one.
    void SignInSilently(Completion done) override { answerSilent = std::move(done); }
    void SignOut() override { ++signOuts; }

    Configuration configuration;
    int signOuts = 0;
    Completion answer, answerSilent;
};

}  // namespace Vantle::Testing
