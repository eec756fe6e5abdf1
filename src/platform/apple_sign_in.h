#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/port.h"

namespace Vantle::inline Platform {

struct AppleCredential {
    struct Name {
        std::string givenName, familyName;
    };

    bool isAppleId = true;  // false for a password from the keychain, which carries none of the rest
    std::string userId;
    // Apple tells these two only at the first sign-in.
    std::optional<Name> fullName;
    std::optional<std::string> email;
    std::optional<std::string> authorizationCode, identityToken;  // UTF-8
};

struct AppleError {
    int code = 0;
    std::string description;
};

enum class AppleCredentialState { Revoked, Authorized, NotFound, Transferred };

// Sign in with Apple. Each request ends in one of its two callbacks, and they run only inside Update.
class AppleSignIn : public Port {
public:
    struct LoginOptions {
        bool fullName = false, email = false;
        std::string nonce;
    };
    using Success = std::function<void(const AppleCredential&)>;
    using Failure = std::function<void(const AppleError&)>;

    // Nothing else may be called where this is false.
    virtual bool supported() const = 0;
    virtual void GetCredentialState(const std::string& userId, std::function<void(AppleCredentialState)> done,
                                    Failure failed) = 0;
    virtual void Login(const LoginOptions& options, Success done, Failure failed) = 0;
    virtual void QuickLogin(Success done, Failure failed) = 0;
    virtual void Update() = 0;
};

}  // namespace Vantle::inline Platform
