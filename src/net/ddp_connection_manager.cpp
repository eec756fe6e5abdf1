/*
 * Runs one DDP connection and turns its events into upkeep of the link. Connect arms a watchdog
 * that counts seconds of silence, and incoming messages set the count back to zero. Once the link
 * is up, pings provoke traffic for the watchdog to see, or, with pings off, the watchdog is
 * stopped. A loss, whether reported by the connection or declared by the watchdog, stops both
 * routines, tells the listeners and, if allowed, schedules another Connect.
 */
#include "net/ddp_connection_manager.h"

#include <fmt/format.h>

#include "ddp/coroutine_helper.h"
#include "ddp/protocol.h"
#include "engine/log.h"
#include "net/network_connection_manager.h"
#include "platform/text.h"

namespace Vantle::Networking {

using Ostrel::DDP::DdpConnection;

// The endpoint is fixed here from the network's server and TLS choice, so both must be settled
// before this object is made.
DdpConnectionManager::DdpConnectionManager(NetworkConnectionManager& network)
    : network(network),
      endpoint((network.secure() ? "wss://" : "ws://") + network.server + "/websocket"),
      connection(std::make_unique<DdpConnection>(network.scene(), endpoint)),
      account(std::make_unique<Ostrel::DDP::DdpAccount>(*connection)) {
    connection->OnConnected.Add(*this, &DdpConnectionManager::OnDdpConnected);
    connection->OnConnectionClosed.Add(*this, &DdpConnectionManager::OnDdpClosed);
    connection->OnDisconnected.Add(*this, &DdpConnectionManager::OnDdpDisconnected);
    connection->OnMessageReceived.Add(*this, &DdpConnectionManager::OnDdpMessageReceived);
    connection->OnError.Add(*this, &DdpConnectionManager::OnDdpError);
}

DdpConnectionManager::~DdpConnectionManager() {
    // The routines belong to the DDP client's scene object, which may live on.
    for (const RoutineHandle& routine : {watchdog_, pings_, reconnect_}) routine.Stop();
}

bool DdpConnectionManager::autoReconnect() const {
    return network.autoReconnect;
}

float DdpConnectionManager::timeout() const {
    return network.ddpConnectionTimeout;
}

bool DdpConnectionManager::sendPings() const {
    return network.sendPings;
}

Ostrel::DDP::CoroutineHelper& DdpConnectionManager::coroutineHelper() const {
    return Ostrel::DDP::CoroutineHelper::GetInstance(network.scene());
}

// The watchdog also covers the attempt itself: if the connection never comes up and nothing
// arrives, the timeout treats it as a loss and a new attempt can follow.
void DdpConnectionManager::Connect() {
    Log("Connect");
    // Without pings a link that is up may be silent for any time.
    if (!connected || sendPings()) SetDdpNetworkTimeout();
    connection->Connect();
}

void DdpConnectionManager::Close() {
    Log("Close");
    connection->Close();
    // Cleared at once rather than on the closing event, so that the ping routine sends nothing in
    // between.
    connected = false;
}

void DdpConnectionManager::Reconnect() {
    connection->Resume();
}

void DdpConnectionManager::EnableLogging(bool ddpLogging, bool pingLogging) {
    _debug = connection->logMessages = ddpLogging;
    logPings = connection->logPings = pingLogging;
}

void DdpConnectionManager::OnDdpConnected(DdpConnection&) {
    Log("OnDdpConnected");
    connected = true;
    if (sendPings()) {
        // The watchdog armed by Connect stays on here, since from now on the answers to pings
        // should keep resetting it.
        StartPings();
    } else {
        StopDdpNetworkTimeout();
    }
    OnConnected.Raise(*connection);
}

void DdpConnectionManager::OnDdpDisconnected(DdpConnection&) {
    Log("OnDdpDisconnected");
    connected = false;
    // Both routines end before the listeners run and before a reconnect is scheduled; the next
    // Connect arms a new watchdog and its success starts new pings.
    StopDdpNetworkTimeout();
    StopPings();
    // A failing listener must not leave the link down for good.
    LogFailures("link loss", [this] { OnDisconnected.Raise(*connection); });
    if (autoReconnect()) AttemptReconnect();
}

void DdpConnectionManager::OnDdpClosed(DdpConnection&) {
    Log("OnDdpClosed");
    OnClosed.Raise(*connection);
}

void DdpConnectionManager::OnDdpMessageReceived(DdpConnection&, const Json& message) {
    // Whatever the message holds, its arrival proves that the link is alive.
    timer_ = 0;
    if (logPings) Log("OnDdpMessageReceived", AsString(At(message, Ostrel::DDP::Field::MSG)).value_or(""));
}

void DdpConnectionManager::OnDdpError(const DdpError& error) {
    LogError("OnDdpError", error.reason);
    const auto mentions = [&](std::string_view text) { return error.reason.find(text) != std::string::npos; };
    // With a reconnect still pending the last loss was only just now, and a server that drops every
    // link would be hammered.
    if (mentions("closed unexpectedly") && !reconnect_.running()) {
        LogError("OnDdpError", "DDP connection closed unexpectedly. Reconnecting.");
        connection->Resume();
    }
    // An attempt that failed at name lookup had no link to lose, so the retry is scheduled from
    // here.
    if (mentions("Could not resolve host") && autoReconnect()) AttemptReconnect();
    OnError.Raise(error);
}

void DdpConnectionManager::SetDdpNetworkTimeout() {
    Log("SetDdpNetworkTimeout", fmt::format("SetDdpNetworkTimeout to {}s", NumberText(timeout())));
    // Stopping the old routine first keeps two of them from advancing the same timer, which would
    // halve the timeout.
    StopDdpNetworkTimeout();
    timer_ = 0;
    watchdog_ = coroutineHelper().StartRoutine(WatchForSilence());
}

void DdpConnectionManager::StopDdpNetworkTimeout() {
    if (!watchdog_.running()) return;
    Log("StopDdpNetworkTimeout");
    watchdog_.Stop();
}

Routine DdpConnectionManager::WatchForSilence() {
    // Counts in whole seconds and gives up when the count exceeds the limit: with a timeout of 30
    // and no message, the loop ends at 31.
    do {
        co_await WaitSeconds(1);
        timer_ += 1;
    } while (timer_ <= timeout());
    LogError("SetDdpNetworkTimeout", fmt::format("DDP timeout reached: {}>{}. Close DDP connection.",
                                                 NumberText(timer_), NumberText(timeout())));
    Close();
    // Runs the loss handling directly instead of waiting for a silent connection to report its
    // end.
    OnDdpDisconnected(*connection);
}

void DdpConnectionManager::StartPings() {
    Log("StartPings");
    pings_.Stop();
    pings_ = coroutineHelper().StartRoutine(SendPings());
}

void DdpConnectionManager::StopPings() {
    Log("StopPings");
    pings_.Stop();
}

Routine DdpConnectionManager::SendPings() {
    for (;;) {
        co_await WaitSeconds(pingFrequency);
        if (logPings) Log("SendPings", fmt::format("connected: {}", BoolText(connected)));
        if (connected) connection->Ping();
    }
}

void DdpConnectionManager::AttemptReconnect() {
    constexpr double DELAY_SECONDS = 2;
    const auto reconnect = [this] {
        Log("AttemptReconnect", "Reconnecting");
        Connect();
    };
    // A newer request replaces the pending one and restarts the delay, so several losses within
    // two seconds lead to a single Connect.
    reconnect_.Stop();
    reconnect_ =
        coroutineHelper().StartRoutine(Ostrel::DDP::CoroutineHelper::RunAfter(reconnect, DELAY_SECONDS));
}

}  // namespace Vantle::Networking
