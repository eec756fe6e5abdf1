/*
 * Sets up the app's server link on waking and offers method calls and subscriptions over it. The
 * chosen client, environment and development location decide the server address, from which the
 * DDP manager and then the local database are built. The DDP manager's events are passed on as
 * this component's own. Plain calls go straight to the connection, while reliable calls run as a
 * routine that repeats the call until an answer arrives or the caller cancels.
 */
#include "net/network_connection_manager.h"

#include <fmt/format.h>

#include "platform/http.h"
#include "platform/ports.h"
#include "platform/text.h"
#include "platform/web_socket.h"
#include "users/user_manager.h"

namespace Vantle::Networking {

using App::BuildEnvironment;
using App::DevelopmentLocation;
using Ostrel::DDP::DdpConnection;
using Ostrel::DDP::LocalDB;

// Shared by the repeating routine and the answer handlers of the calls it has sent, so a late
// answer still finds its state.
struct NetworkConnectionManager::ReliableCall {
    std::string methodName;
    ResultCallback callback;
    bool responseReceived = false;
};

// The order matters: the server name needs the client configuration, the DDP endpoint is fixed
// from the server name, and the local database attaches to the finished connection. Changing the
// environment or server fields later does not move the link.
void NetworkConnectionManager::WhenWoken() {
    instance = this;
    ports().http.options =
        ports().webSockets.options = {.ownTls = useExtendedSSL, .detailedLogging = httpLogging};
    if (client == App::ClientName::Vantle) {
        clientConfig = std::make_shared<App::VantleClientConfig>(vantleDomain);
    } else {
        clientConfig = std::make_shared<App::TarrowmereClientConfig>(tarrowmereDomain);
    }
    SetBaseUrl();
    ddp = CreateDdpConnection();
    localDB = CreateLocalDB(*ddp->connection);
}

void NetworkConnectionManager::SetBaseUrl() {
    server = ChooseServer();
    baseUrl = (secure() ? "https://" : "http://") + server;
}

std::string NetworkConnectionManager::ChooseServer() const {
    const std::string suffix = "." + clientConfig->domain;
    if (environment == BuildEnvironment::Production) return clientConfig->productionSubDomain + suffix;
    if (environment == BuildEnvironment::Staging) return clientConfig->stagingSubDomain + suffix;
    if (environment == BuildEnvironment::Hackathon) return clientConfig->hackathonSubDomain + suffix;
    // Only development builds get this far, and they use a full server name as configured, without
    // the client's domain.
    if (developmentLocation == DevelopmentLocation::Office) return officeServer;
    if (developmentLocation == DevelopmentLocation::Home) return homeServer;
    if (developmentLocation == DevelopmentLocation::Hotspot) return hotspotServer;
    return tunnelServer;
}

// The local development servers are reached without TLS; a development build on the tunnel and all
// other environments use it.
bool NetworkConnectionManager::secure() const {
    return environment != BuildEnvironment::Development || developmentLocation == DevelopmentLocation::Tunnel;
}

std::unique_ptr<DdpConnectionManager> NetworkConnectionManager::CreateDdpConnection() {
    auto manager = std::make_unique<DdpConnectionManager>(*this);
    manager->EnableLogging(ddpLogging, pingLogging);
    manager->OnConnected.Add(*this, [this](DdpConnection&) {
        Log("OnDdpConnected");
        OnConnected.Raise();
    });
    manager->OnClosed.Add(*this, [this](DdpConnection&) {
        Log("OnDdpClosed");
        OnClosed.Raise();
    });
    manager->OnDisconnected.Add(*this, [this](DdpConnection& connection) {
        Log("OnDdpDisconnected", NameOf(connection.GetConnectionState()));
        OnDisconnected.Raise();
    });
    return manager;
}

std::unique_ptr<LocalDB> NetworkConnectionManager::CreateLocalDB(DdpConnection& connection) {
    const auto createCollection = [](LocalDB& db, const std::string& name) {
        return std::make_shared<JsonObjectCollection>(db, name);
    };
    return std::make_unique<LocalDB>(createCollection, &connection);
}

void NetworkConnectionManager::Connect() {
    Log("Connect");
    ddp->Connect();
}

bool NetworkConnectionManager::connected() const {
    // Asks the connection for its state instead of using the DDP manager's own flag, and answers
    // false before waking.
    return ddp && ddp->connection->GetConnectionState() == Ostrel::DDP::ConnectionState::CONNECTED;
}

bool NetworkConnectionManager::loggedIn() const {
    return Users::UserManager::instance && Users::UserManager::instance->loggedIn;
}

std::string NetworkConnectionManager::clientName() const {
    return client == App::ClientName::Vantle ? "vantle" : "tarrowmere";
}

std::shared_ptr<MethodCall> NetworkConnectionManager::Call(std::string methodName, std::vector<Json> items) {
    Log("Call", methodName);
    // Unlike Subscribe, which returns null before waking, this throws, so callers can use the
    // result without a check.
    if (!ddp) throw NullHandleError();
    return ddp->connection->Call(std::move(methodName), std::move(items));
}

std::shared_ptr<Subscription> NetworkConnectionManager::Subscribe(std::string name, std::vector<Json> items) {
    Log("Subscribe", name);
    return ddp ? ddp->connection->Subscribe(std::move(name), std::move(items)) : nullptr;
}

void NetworkConnectionManager::Unsubscribe(const std::shared_ptr<Subscription>& subscription) {
    if (!subscription || !ddp) return;
    Log("Unsubscribe", subscription->name);
    ddp->connection->Unsubscribe(*subscription);
}

RequestHandle NetworkConnectionManager::CallReliable(ResultCallback callback, bool requireLogin,
                                                     std::string methodName, std::vector<Json> items) {
    Log("CallReliable", methodName);
    const auto reliable =
        std::make_shared<ReliableCall>(ReliableCall{std::move(methodName), std::move(callback)});
    const RoutineHandle routine = StartRoutine(CallReliableAsync(reliable, requireLogin, std::move(items)));
    // Stopping the routine only prevents further calls. An answer to one already sent may still
    // come, so the callback is cleared too. The weak pointer keeps the handle from prolonging the
    // life of a finished call.
    return RequestHandle([routine, weak = std::weak_ptr(reliable)] {
        if (const auto cancelled = weak.lock()) cancelled->callback = nullptr;
        routine.Stop();
    });
}

Routine NetworkConnectionManager::CallReliableAsync(std::shared_ptr<ReliableCall> reliable, bool requireLogin,
                                                    std::vector<Json> items) {
    constexpr double REPEAT_SECONDS = 5;
    const auto handleAnswer = [this, reliable](const MethodCall& call) {
        Log("CallReliableAsync", "Result " + reliable->methodName);
        reliable->responseReceived = true;
        // Taken out before it runs, so a second answer, from a repeated call, finds nothing to
        // run.
        if (const auto callback = std::exchange(reliable->callback, nullptr)) callback(call);
    };
    while (!reliable->responseReceived) {
        if (connected() && (!requireLogin || loggedIn())) {
            // The items are copied for each attempt, because a later round may need them again.
            Call(reliable->methodName, items)->OnResult.Add(*this, handleAnswer);
        } else {
            Log("CallReliableAsync",
                fmt::format("Deferring {} (Connected: {}, Logged-in: {})", reliable->methodName,
                            BoolText(connected()), BoolText(loggedIn())));
        }
        // The answer is noticed on the next round: with calls sent at 0, 5 and 10 seconds and an
        // answer at 12, the callback runs at 12 and the routine ends at 15.
        co_await WaitSeconds(REPEAT_SECONDS);
    }
}

}  // namespace Vantle::Networking
