#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ddp/method_call.h"
#include "engine/clocks.h"

namespace Ostrel::DDP {

class DdpConnection;

// Signs the link in to the server's accounts and out again. Only a password's digest is ever sent.
class DdpAccount : public Vantle::Tracked {
public:
    using Json = Vantle::Json;
    using Routine = Vantle::Routine;

    explicit DdpAccount(DdpConnection& connection);

    static std::string GetDigest(std::string_view password);
    static Json GetDigestObj(const std::string& digest);
    static Json GetPasswordObj(std::string_view password);

    // The caller starts these routines. Each waits for its answer until it is stopped.
    Routine CreateUserAndLogin(std::string username, std::string password);
    Routine CreateUserAndLogin(std::string username, std::string email, std::string password);
    // A name with an "@" counts as an e-mail address.
    Routine Login(std::string username, std::string password);
    Routine LoginWithDigest(std::string username, std::string digest);
    Routine ResumeSession(std::string resumeToken);
    Routine Logout();
    // Gives up every sign-in that has no answer yet; stop their routines first. None is sent again, and
    // one that the server may have is followed by a sign-out, so that its late success signs nobody in.
    void AbandonSignIns();

    void HandleLoginResult(const MethodCall& call);
    void HandleLogoutResult(const MethodCall& call);

    Vantle::Handle<DdpConnection> connection;
    Vantle::Event<DdpAccount&> OnLoggedIn;
    Vantle::Event<DdpAccount&, const DdpError&> OnLoginError;
    Vantle::Event<DdpAccount&> OnLoggedOut;
    bool isLogged = false;
    std::string userId;  // empty when signed out, like the token
    std::string token;
    Vantle::DateTime tokenExpiration{};
    std::optional<DdpError> error;  // of the last answer

private:
    Routine SignIn(std::string methodName, Json parameter);

    std::vector<std::weak_ptr<MethodCall>> signIns_;  // sent, and perhaps not answered yet
};

}  // namespace Ostrel::DDP
