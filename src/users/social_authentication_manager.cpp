/*
 * Holds the steps that the identity providers share: keeping a credential on the device, checking
 * a token at the provider's endpoint, and trading a credential for the server's user id and token.
 * A provider builds its data with AddTexts, hands it to SignInAtServer and gets the outcome as a
 * ServerAnswer.
 */
#include "users/social_authentication_manager.h"

#include <fmt/format.h>

#include "ddp/method_call.h"
#include "engine/log.h"
#include "net/network_connection_manager.h"
#include "platform/http.h"
#include "platform/key_value_store.h"
#include "platform/ports.h"
#include "platform/text.h"

namespace Vantle::Authentication {

// A provider without a silent sign-in fails at once, so that whoever waits for an outcome gets
// one.
void SocialAuthenticationManager::QuickLogin() {
    OnLoginError.Raise(0, "Not implemented");
}

std::string SocialAuthenticationManager::ReadStored(const std::string& key) const {
    // A value found here wins even if it is empty; the preferences are asked when the key is
    // absent.
    if (auto value = ports().protectedStore.Get(key)) return *value;
    return ports().preferences.Get(key).value_or("");
}

void SocialAuthenticationManager::Store(const std::string& key, const std::string& value) const {
    // A failed write is not passed on to the caller, and the running sign-in continues.
    if (!ports().protectedStore.Set(key, value)) {
        EngineLog::Warning("Vantle -> Could not keep " + key + " for the next start");
    }
}

void SocialAuthenticationManager::SignInAtServer(const std::string& method, Json serviceData, Json profile,
                                                 std::function<void(const ServerAnswer&)> done) {
    // The method gets one argument, of the form {"serviceData": {...}, "options": {"profile":
    // {...}}}.
    Json parameter;
    parameter["serviceData"] = std::move(serviceData);
    parameter["options"]["profile"] = std::move(profile);
    auto read = [done = std::move(done)](const Ostrel::DDP::MethodCall& call) {
        // A reason "Denied" with code 403 becomes "Denied (403)", and the user id and token stay
        // unset.
        if (call.error) return done({fmt::format("{} ({})", call.error->reason, call.error->errorCode)});
        // Either value can be missing although there is no error, so the receiver has to test
        // both.
        done({std::nullopt, AsString(At(call.result, "userId")), AsString(At(call.result, "token"))});
    };
    Networking::NetworkConnectionManager::instance->CallReliable(WhileAlive(*this, std::move(read)), false,
                                                                 method, {std::move(parameter)});
}

void SocialAuthenticationManager::CheckToken(const TokenCheck& check,
                                             std::function<void(const HttpResponse&)> done) {
    HttpRequest request;
    // Just the token is escaped, "a+b" becoming "a%2Bb". The endpoint must not have a query of its
    // own, since the "?" is added here.
    request.url = check.endpoint + "?" + check.queryKey + "=" + EscapeUriComponent(check.token);
    request.connectTimeoutSeconds = check.connectTimeout;
    request.timeoutSeconds = check.timeout;
    ports().http.Send(std::move(request), WhileAlive(*this, std::move(done)));
}

void SocialAuthenticationManager::AddTexts(Json& object,
                                           std::initializer_list<std::pair<const char*, std::string>> texts) {
    for (const auto& [key, text] : texts) {
        // An empty text does not clear a key: a value that the object already has under it stays.
        if (!text.empty()) object[key] = text;
    }
}

}  // namespace Vantle::Authentication
