#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include "engine/component.h"
#include "engine/json.h"

namespace Vantle::inline Platform {
struct HttpResponse;
}

namespace Vantle::Authentication {

// Trades a sign-in with an outside identity provider for the server's own resume token.
class SocialAuthenticationManager : public Component {
public:
    using OnSocialLoginCheckCredentialsDelegate = std::function<void(bool granted)>;
    using Name = std::optional<std::string>;

    // Whether the stored sign-in still holds. Answers once, and possibly before it returns.
    virtual void CheckCredentials(OnSocialLoginCheckCredentialsDelegate callback) = 0;
    virtual void Login() = 0;
    virtual void QuickLogin();

    // The provider has given a credential, and the server is being asked.
    Event<> OnLogInRunning;
    Event<const std::string& /*userId*/, const std::string& /*authToken*/, const Name& /*firstName*/,
          const Name& /*lastName*/>
        OnLogIn;
    Event<int /*code*/, const std::string& /*reason*/> OnLoginError;

protected:
    struct ServerAnswer {
        std::optional<std::string> error;
        std::optional<std::string> userId, token;
    };
    struct TokenCheck {
        std::string endpoint, queryKey, token;
        float connectTimeout, timeout;
    };

    // A new sign-in replaces the one before it. Without this, the late failure of the silent sign-in would
    // pass for the failure of the one that the user has started since.
    void BeginRequest() { ++latestRequest_; }
    template <class Callback>
    auto WhileLatest(Callback callback) {
        return WhileAlive(*this, [this, request = latestRequest_, callback](const auto& answer) {
            if (request == latestRequest_) callback(answer);
        });
    }

    // From the protected store, or else from the preferences, where earlier versions kept it.
    std::string ReadStored(const std::string& key) const;
    void Store(const std::string& key, const std::string& value) const;

    void SignInAtServer(const std::string& method, Json serviceData, Json profile,
                        std::function<void(const ServerAnswer&)> done);
    void CheckToken(const TokenCheck& check, std::function<void(const HttpResponse&)> done);

    // Adds the texts that are not empty.
    static void AddTexts(Json& object, std::initializer_list<std::pair<const char*, std::string>> texts);
    static Name NameOrNone(const std::string& text) { return text.empty() ? Name() : Name(text); }

private:
    unsigned latestRequest_ = 0;
};

}  // namespace Vantle::Authentication
