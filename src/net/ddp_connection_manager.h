/*
 * Declares the keeper of a single DDP connection, which owns the connection and its account and
 * borrows the settings of the network manager that made it. The settings are read through that
 * reference at each use, so a changed timeout or ping switch takes effect without rebuilding this
 * object. Outsiders subscribe to the public events, which are raised from the private handlers.
 */
#pragma once

#include <memory>
#include <string>

#include "ddp/ddp_account.h"
#include "ddp/ddp_connection.h"
#include "util/logging.h"

namespace Vantle::Networking {

class NetworkConnectionManager;

// Keeps the link alive: closes it when it falls silent, pings, and reconnects after every loss.
class DdpConnectionManager : public Tracked, public Util::ILoggable {
public:
    static constexpr float pingFrequency = 3;  // seconds between pings

    explicit DdpConnectionManager(NetworkConnectionManager& network);
    ~DdpConnectionManager() override;

    void Connect();
    void Close();
    void Reconnect();
    void EnableLogging(bool ddpLogging, bool pingLogging);

    bool autoReconnect() const;
    float timeout() const;
    bool sendPings() const;
    Ostrel::DDP::CoroutineHelper& coroutineHelper() const;

    bool connected = false;
    // Must outlive this object, because the accessors read through it.
    NetworkConnectionManager& network;
    const std::string endpoint;
    // Declared after the endpoint and before the account, as each is built from the one before.
    const std::unique_ptr<Ostrel::DDP::DdpConnection> connection;
    const std::unique_ptr<Ostrel::DDP::DdpAccount> account;
    Event<Ostrel::DDP::DdpConnection&> OnConnected, OnClosed, OnDisconnected;
    Event<const Ostrel::DDP::DdpError&> OnError;
    bool logPings = false;

private:
    void OnDdpConnected(Ostrel::DDP::DdpConnection&);
    void OnDdpDisconnected(Ostrel::DDP::DdpConnection&);
    void OnDdpClosed(Ostrel::DDP::DdpConnection&);
    void OnDdpMessageReceived(Ostrel::DDP::DdpConnection&, const Json& message);
    void OnDdpError(const Ostrel::DDP::DdpError& error);

    void SetDdpNetworkTimeout();
    void StopDdpNetworkTimeout();
    Routine WatchForSilence();
    void StartPings();
    void StopPings();
    Routine SendPings();
    void AttemptReconnect();

    RoutineHandle watchdog_, pings_, reconnect_;
    float timer_ = 0;  // seconds since the last message
};

}  // namespace Vantle::Networking
