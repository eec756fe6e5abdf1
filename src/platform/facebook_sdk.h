#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/port.h"

namespace Vantle::inline Platform {

struct FacebookAccessToken {
    std::string userId, text;
};

struct FacebookLoginResult {
    std::string error;  // empty when there was none
    bool cancelled = false;
    std::optional<FacebookAccessToken> accessToken;  // none when nobody was logged in
};

struct FacebookGraphResult {
    std::string error;
    std::string body;  // JSON
};

class FacebookSdk : public Port {
public:
    using LoginCallback = std::function<void(const FacebookLoginResult&)>;

    virtual bool initialized() const = 0;
    // `done` runs whether or not it worked.
    virtual void Initialize(std::function<void()> done) = 0;
    virtual void ActivateApp() = 0;

    virtual bool loggedIn() const = 0;
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                          LoginCallback done) = 0;
    // The silent login. Android only.
    virtual void RetrieveLoginStatus(LoginCallback done) = 0;
    virtual void GraphGet(const std::string& query, std::function<void(const FacebookGraphResult&)> done) = 0;
    virtual void LogOut() = 0;
};

}  // namespace Vantle::inline Platform
