/*
 * Signs in and out through method calls on the connection and keeps the outcome as the account's
 * state. Each kind of sign-in only builds its parameter; SignIn sends it, waits and passes the
 * answer to HandleLoginResult, as Logout does with its own handler. signIns_ remembers the calls
 * that were sent, without owning them, so that AbandonSignIns can withdraw those still unanswered.
 */
#include "ddp/ddp_account.h"

#include "ddp/ddp_connection.h"
#include "ddp/ejson.h"
#include "platform/crypto.h"

namespace Ostrel::DDP {

using Vantle::Json;
using Vantle::Routine;

DdpAccount::DdpAccount(DdpConnection& connection) : connection(connection) {}

std::string DdpAccount::GetDigest(std::string_view password) {
    return Vantle::Sha256Hex(password);
}

Json DdpAccount::GetDigestObj(const std::string& digest) {
    return {{"digest", digest}, {"algorithm", "sha-256"}};
}

Json DdpAccount::GetPasswordObj(std::string_view password) {
    return GetDigestObj(GetDigest(password));
}

Routine DdpAccount::CreateUserAndLogin(std::string username, std::string password) {
    return SignIn("createUser", {{"username", username}, {"password", GetPasswordObj(password)}});
}

Routine DdpAccount::CreateUserAndLogin(std::string username, std::string email, std::string password) {
    return SignIn("createUser",
                  {{"username", username}, {"email", email}, {"password", GetPasswordObj(password)}});
}

Routine DdpAccount::Login(std::string username, std::string password) {
    const char* key = username.find('@') == username.npos ? "username" : "email";
    return SignIn("login", {{"user", {{key, username}}}, {"password", GetPasswordObj(password)}});
}

// Takes the name as a username even if it contains an "@", unlike Login.
Routine DdpAccount::LoginWithDigest(std::string username, std::string digest) {
    return SignIn("login", {{"user", {{"username", username}}}, {"password", GetDigestObj(digest)}});
}

Routine DdpAccount::ResumeSession(std::string resumeToken) {
    return SignIn("login", {{"resume", resumeToken}});
}

Routine DdpAccount::SignIn(std::string methodName, Json parameter) {
    const auto call = connection->Call(std::move(methodName), std::vector<Json>(1, parameter));
    // Calls that no longer exist are cleared out here, so the list does not grow with each
    // sign-in.
    std::erase_if(signIns_, [](const auto& signIn) { return signIn.expired(); });
    // Noted before the wait, since it is during the wait that a sign-in can be abandoned.
    signIns_.push_back(call);
    co_await call->WaitForResult();
    HandleLoginResult(*call);
}

Routine DdpAccount::Logout() {
    const auto call = connection->Call("logout");
    co_await call->WaitForResult();
    HandleLogoutResult(*call);
}

void DdpAccount::AbandonSignIns() {
    bool sent = false;
    // The list is emptied before the loop, so a second call finds nothing left to withdraw.
    for (const auto& signIn : std::exchange(signIns_, {})) {
        const auto call = signIn.lock();
        if (call && !call->hasResult && connection->Withdraw(*call)) sent = true;
    }
    // One sign-out covers all the withdrawn calls. Its answer is not awaited, so it neither
    // changes this account's state nor raises OnLoggedOut.
    if (sent) connection->Call("logout");
}

void DdpAccount::HandleLoginResult(const MethodCall& call) {
    // Read into locals first, so that a failed answer does not overwrite the stored id and token.
    std::string answeredId = Vantle::AsString(Vantle::At(call.result, "id")).value_or("");
    std::string answeredToken = Vantle::AsString(Vantle::At(call.result, "token")).value_or("");
    error = call.error;
    // An answer without an error still fails if it lacks either part, for example an id with no
    // token.
    if (!error && (answeredId.empty() || answeredToken.empty())) {
        error =
            DdpError{.errorCode = "Invalid answer", .reason = "The server's sign-in answer is incomplete"};
    }
    isLogged = !error;
    // Listeners get a copy, because one that starts another sign-in may cause the member to be
    // overwritten.
    if (error) return OnLoginError.Raise(*this, DdpError(*error));

    userId = std::move(answeredId);
    token = std::move(answeredToken);
    tokenExpiration = GetDateTime(Vantle::At(call.result, "tokenExpires"));
    OnLoggedIn.Raise(*this);
}

void DdpAccount::HandleLogoutResult(const MethodCall& call) {
    error = call.error;
    // If the server refuses, the user stays signed in and only the error is kept.
    if (error) return;
    tokenExpiration = {};
    userId.clear();
    token.clear();
    isLogged = false;
    // Raised last, so listeners already see the signed-out state.
    OnLoggedOut.Raise(*this);
}

}  // namespace Ostrel::DDP
