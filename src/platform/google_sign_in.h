#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/port.h"

namespace Vantle::inline Platform {

// What the account does not have is empty.
struct GoogleUser {
    std::string userId, idToken, authCode;
    std::string givenName, familyName, email, displayName;
    std::string imageUrl;  // absolute
};

struct GoogleSignInResult {
    enum class Outcome { SignedIn, Cancelled, Faulted };
    struct Failure {
        int status = 0;
        std::string message;
    };

    Outcome outcome = Outcome::SignedIn;
    GoogleUser user;
    std::optional<Failure> failure;  // a fault may come without one
};

class GoogleSignIn : public Port {
public:
    struct Configuration {
        std::string webClientId;
        bool useGameSignIn = false;
        bool requestIdToken = false, requestAuthCode = false, requestEmail = false, requestProfile = false;
    };
    using Completion = std::function<void(const GoogleSignInResult&)>;

    virtual void Configure(const Configuration& configuration) = 0;
    virtual void EnableDebugLogging(bool enabled) = 0;
    virtual void SignIn(Completion done) = 0;
    virtual void SignInSilently(Completion done) = 0;
    virtual void SignOut() = 0;
};

}  // namespace Vantle::inline Platform
