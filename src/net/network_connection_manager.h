#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/vantle_client_config.h"
#include "ddp/json_object_collection.h"
#include "ddp/local_db.h"
#include "engine/component.h"
#include "net/ddp_connection_manager.h"
#include "net/network_error.h"
#include "platform/port.h"
#include "util/logging.h"

namespace Vantle::Networking {

using Ostrel::DDP::DdpError;
using Ostrel::DDP::JsonObjectCollection;
using Ostrel::DDP::MethodCall;
using Ostrel::DDP::Subscription;

// The app's link to its server. Nothing connects before Connect.
class NetworkConnectionManager : public Component, public Util::ILoggable {
public:
    using ResultCallback = std::function<void(const MethodCall&)>;

    static inline Handle<NetworkConnectionManager> instance;
    static constexpr float pingFrequency = DdpConnectionManager::pingFrequency;

    void Connect();
    bool connected() const;
    // Including the web sign-in. A dropped link does not clear it.
    bool loggedIn() const;
    std::string clientName() const;
    // Whether the server is reached over TLS.
    bool secure() const;

    // Each item is one parameter: Call("name", {first, second}).
    std::shared_ptr<MethodCall> Call(std::string methodName, std::vector<Json> items = {});
    // Null before this component has woken.
    std::shared_ptr<Subscription> Subscribe(std::string name, std::vector<Json> items = {});
    void Unsubscribe(const std::shared_ptr<Subscription>& subscription);

    // Waits for a usable link and calls every 5 s until the first answer, which may be an error. The
    // server may run the method more than once; the callback runs once, so wrap it in WhileAlive.
    RequestHandle CallReliable(ResultCallback callback, bool requireLogin, std::string methodName,
                               std::vector<Json> items = {});
    static NetworkError Ddp2NetworkError(const DdpError& error) { return {error.errorCode, error.reason}; }

    App::ClientName client = App::ClientName::Vantle;
    std::shared_ptr<const App::VantleClientConfig> clientConfig;  // from waking on
    std::string vantleDomain = App::VantleClientConfig::DEFAULT_DOMAIN;
    std::string tarrowmereDomain = App::TarrowmereClientConfig::DEFAULT_DOMAIN;
    App::BuildEnvironment environment = App::BuildEnvironment::Production;
    App::DevelopmentLocation developmentLocation = App::DevelopmentLocation::Office;
    std::string officeServer = "localhost:3000";
    std::string homeServer = "home.invalid:3000";
    std::string hotspotServer = "hotspot.invalid:3000";
    std::string tunnelServer = "tunnel.invalid";
    std::string baseUrl;                        // from waking on: scheme and server, without a final slash
    std::string server;                         // from waking on: host and port
    std::unique_ptr<DdpConnectionManager> ddp;  // from waking on
    float ddpConnectionTimeout = 30;            // seconds
    bool autoReconnect = true;
    bool sendPings = true;
    // OnClosed follows OnDisconnected after a normal closure, which forgets all calls and subscriptions.
    Event<> OnConnected, OnClosed, OnDisconnected;
    // From waking on. Every collection is a JsonObjectCollection: GetCollection<JsonObjectCollection>(name).
    std::unique_ptr<Ostrel::DDP::LocalDB> localDB;
    bool useExtendedSSL = true;
    bool ddpLogging = false;
    bool pingLogging = false;
    bool httpLogging = false;

private:
    struct ReliableCall;

    void WhenWoken() override;
    void SetBaseUrl();
    std::string ChooseServer() const;
    std::unique_ptr<DdpConnectionManager> CreateDdpConnection();
    static std::unique_ptr<Ostrel::DDP::LocalDB> CreateLocalDB(Ostrel::DDP::DdpConnection& connection);
    Routine CallReliableAsync(std::shared_ptr<ReliableCall> reliable, bool requireLogin,
                              std::vector<Json> items);
};

}  // namespace Vantle::Networking
