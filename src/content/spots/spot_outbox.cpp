#include "content/spots/spot_outbox.h"

#include "engine/log.h"
#include "net/network_connection_manager.h"
#include "users/user_manager.h"

namespace Vantle {

using Networking::NetworkConnectionManager;

void SpotOutbox::WhenStarted() {
    NetworkConnectionManager::instance->OnDisconnected.Add(*this, &SpotOutbox::EndSession);
    // A link that is replaced after a silence may never report its end.
    NetworkConnectionManager::instance->OnConnected.Add(*this, &SpotOutbox::EndSession);
    // A normal closure makes the DDP client forget its calls.
    NetworkConnectionManager::instance->OnClosed.Add(*this, [this] {
        for (auto& [id, call] : std::exchange(unanswered_, {})) waiting_.push_back(std::move(call));
    });
    Users::UserManager::instance->OnLoggedIn.Add(*this, [this](const auto&) {
        signedIn_ = true;
        Flush();
    });
    Users::UserManager::instance->OnLoggedOut.Add(*this, [this](const auto&) {
        EndSession();
        waiting_.clear();
        unanswered_.clear();
    });
}

void SpotOutbox::EndSession() {
    signedIn_ = false;
    ++session_;
}

void SpotOutbox::Send(std::string method, Json parameter) {
    waiting_.push_back({std::move(method), std::move(parameter)});
    Flush();
}

void SpotOutbox::Flush() {
    if (!signedIn_ || !NetworkConnectionManager::instance->connected()) return;
    for (const Call& call : std::exchange(waiting_, {})) Transmit(call);
}

void SpotOutbox::Transmit(const Call& call) {
    const auto sent = NetworkConnectionManager::instance->Call(call.method, {call.parameter});
    unanswered_[sent->id] = call;
    sent->OnResult.Add(*this, [this, session = session_](const auto& answered) {
        const auto entry = unanswered_.extract(answered.id);
        if (!entry || !answered.error) return;
        // The link dropped under the call, so this answers the copy that went out ahead of "login".
        if (session != session_) return Send(entry.mapped().method, entry.mapped().parameter);
        EngineLog::Info("errorCode: " + answered.error->errorCode);
        EngineLog::Info("errorType: " + answered.error->errorType);
        EngineLog::Info("reason: " + answered.error->reason);
        EngineLog::Info("message: " + answered.error->message);
    });
}

}  // namespace Vantle
