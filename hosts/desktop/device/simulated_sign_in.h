#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/main_queue.h"
#include "platform/apple_sign_in.h"
#include "platform/device.h"
#include "platform/facebook_sdk.h"
#include "platform/google_sign_in.h"
#include "platform/key_value_store.h"

// Stand-ins for the sign-in clients of a phone. Each has one made-up account, which only a development
// server accepts; in any other environment they fail as not available.
namespace Vantle::Desktop {

struct SimulatedAccounts {
    MainQueue& mainQueue;
    KeyValueStore& preferences;
    bool available;  // true in the Development environment
};

// Whether the user has signed in by hand, which a phone remembers between runs.
class SimulatedConsent {
public:
    SimulatedConsent(const SimulatedAccounts& accounts, const std::string& provider);

    bool given() const;
    void Give();
    void Withdraw();

private:
    SimulatedAccounts accounts_;
    std::string key_;
};

class SimulatedAppleSignIn : public AppleSignIn {
public:
    SimulatedAppleSignIn(const SimulatedAccounts& accounts, const Device& device);

    bool supported() const override;
    void GetCredentialState(const std::string& userId, std::function<void(AppleCredentialState)> done,
                            Failure failed) override;
    void Login(const LoginOptions& options, Success done, Failure failed) override;
    void QuickLogin(Success done, Failure failed) override;
    void Update() override;

private:
    // False when it has queued the failure instead.
    bool Available(const Failure& failed);

    SimulatedAccounts accounts_;
    const Device& device_;
    SimulatedConsent consent_{accounts_, "apple"};
    std::vector<std::function<void()>> answers_;
};

class SimulatedFacebookSdk : public FacebookSdk {
public:
    explicit SimulatedFacebookSdk(const SimulatedAccounts& accounts) : accounts_(accounts) {}

    bool initialized() const override { return initialized_; }
    void Initialize(std::function<void()> done) override;
    void ActivateApp() override {}
    bool loggedIn() const override { return consent_.given(); }
    void LogInWithReadPermissions(const std::vector<std::string>& permissions, LoginCallback done) override;
    void RetrieveLoginStatus(LoginCallback done) override;
    void GraphGet(const std::string& query, std::function<void(const FacebookGraphResult&)> done) override;
    void LogOut() override { consent_.Withdraw(); }

private:
    SimulatedAccounts accounts_;
    SimulatedConsent consent_{accounts_, "facebook"};
    bool initialized_ = false;
};

class SimulatedGoogleSignIn : public GoogleSignIn {
public:
    explicit SimulatedGoogleSignIn(const SimulatedAccounts& accounts) : accounts_(accounts) {}

    void Configure(const Configuration&) override {}
    void EnableDebugLogging(bool) override {}
    void SignIn(Completion done) override;
    void SignInSilently(Completion done) override;
    void SignOut() override { consent_.Withdraw(); }

private:
    SimulatedAccounts accounts_;
    SimulatedConsent consent_{accounts_, "google"};
};

}  // namespace Vantle::Desktop
