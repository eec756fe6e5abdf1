// The connection's state and its sockets.
#include "ddp/ddp_connection.h"

#include <fmt/format.h>

#include <array>

#include "ddp/coroutine_helper.h"
#include "engine/log.h"
#include "platform/ports.h"
#include "platform/text.h"
#include "platform/web_socket.h"

namespace Ostrel::DDP {

using enum ConnectionState;

// The state's value is the index, so the names must stand in the order of the enumerators; at()
// throws for a value past the end.
std::string_view NameOf(ConnectionState state) {
    constexpr std::array NAMES{"NOT_CONNECTED", "CONNECTING", "CONNECTED", "DISCONNECTED",
                               "CLOSING",       "CLOSED",     "PAUSED"};
    return NAMES.at(static_cast<std::size_t>(state));
}

DdpConnection::DdpConnection(Vantle::Scene& scene, std::string uri)
    : coroutineHelper_(CoroutineHelper::GetInstance(scene)), uri_(std::move(uri)) {
    messageLoop_ = coroutineHelper_->StartRoutine(HandleMessages());
}

DdpConnection::~DdpConnection() {
    // The helper runs this routine, so without the stop it could go on using a destroyed
    // connection.
    messageLoop_.Stop();
    Close();
}

void DdpConnection::Connect() {
    const ConnectionState state = ddpConnectionState_;
    Debug("Connect", fmt::format("Connecting to {} with state {}", uri_, NameOf(state)));
    // A paused connection is not reopened here; that is left to Resume.
    if (state == CONNECTING || state == CONNECTED || state == PAUSED) return;
    ddpConnectionState_ = CONNECTING;
    OpenSocket();
}

void DdpConnection::OpenSocket() {
    // The socket that this one replaces is destroyed, and with it go its callbacks.
    Vantle::WebSocket::Callbacks callbacks;
    // Once socketEnded_ is set these callbacks do nothing, so a failure that is followed by a
    // close is handled only once.
    callbacks.opened = [this] {
        if (!socketEnded_) HandleSocketOpened();
    };
    callbacks.received = [this](Text text) {
        if (socketEnded_) return;
        // Messages are queued for the message loop instead of being handled here; text that is not
        // JSON is dropped.
        if (auto message = Vantle::ParseJson(text)) messageQueue_.Append(std::move(*message));
    };
    callbacks.failed = [this](Text text) {
        if (!socketEnded_) HandleSocketError(text);
    };
    callbacks.closed = [this](int code, Text text) {
        if (!socketEnded_) HandleSocketClosed(socketNumber_, code, text);
    };
    // Tells a late close from a current one. If socket 3 fails and socket 4 is opened before the
    // queued close for 3 runs, the numbers differ and that close is ignored.
    ++socketNumber_;
    socketEnded_ = false;
    ws_ = coroutineHelper_->ports().webSockets.Open(uri_, /*keepAlivePings=*/true, std::move(callbacks));
}

// CLOSING is only a step on the way: HandleSocketClosed sets the final state when the socket
// reports its end.
void DdpConnection::Close() {
    ddpConnectionState_ = CLOSING;
    if (ws_) ws_->Close();
}

void DdpConnection::Pause() {
    if (ddpConnectionState_ != CONNECTING && ddpConnectionState_ != CONNECTED) return;
    // Set before the socket closes, so that HandleSocketClosed stops early: no disconnect is
    // raised, and subscriptions and calls are kept.
    ddpConnectionState_ = PAUSED;
    ws_->Close();
}

void DdpConnection::Resume() {
    if (socketOpen() && ddpConnectionState_ == CONNECTED) {
        Debug("Resume", "Already connected, don 't open a new connection");
        return;
    }
    Debug("Resume", "Resuming connection, opening new socket");
    // Unlike Connect, this also opens a socket when the state is PAUSED.
    OpenSocket();
}

void DdpConnection::HandleSocketOpened() {
    Debug("OnWebSocketOpen");
    // DDP expects the client's connect message first, so stored work may only follow it.
    SendConnect();
    SendStoredWork();
}

void DdpConnection::HandleSocketError(Text text) {
    Debug("OnWebSocketError", text);
    // An error on an open socket is only reported. Otherwise the socket counts as lost, and a
    // close is queued for it below.
    if (socketOpen()) {
        RunInMainThread([this, text] {
            // The state is checked when the action runs, as it may have changed since the error.
            if (ddpConnectionState_ == CONNECTING) ddpConnectionState_ = NOT_CONNECTED;
            OnError.Raise({.errorCode = "WebSocket error", .reason = text});
        });
        return;
    }
    ddpConnectionState_ = DISCONNECTED;
    // From here the socket's own close callback is ignored; the queued call takes its place, with
    // the code for an abnormal closure.
    socketEnded_ = true;
    Debug("OnWebSocketError", "Socket open: False");
    RunInMainThread([this, number = socketNumber_] {
        HandleSocketClosed(number, Vantle::ABNORMAL_CLOSURE, "Disconnected");
    });
}

void DdpConnection::HandleSocketClosed(std::uint64_t socketNumber, int code, Text text) {
    constexpr std::string_view LABEL = "OnWebSocketClosed";
    const bool current = socketNumber == socketNumber_;
    Debug(LABEL, fmt::format("Connection state: {} code: {} message: {} isCurrentSocket: {}",
                             NameOf(ddpConnectionState_), code, text, Vantle::BoolText(current)));
    if (!current) return Debug(LABEL, "Not current socket; ignoring");
    socketEnded_ = true;
    if (ddpConnectionState_ == PAUSED) return Debug(LABEL, "Connection paused");

    // Queued for both kinds of closure, and ahead of OnConnectionClosed, so listeners hear of the
    // disconnect first.
    RunInMainThread([this] { OnDisconnected.Raise(*this); });
    if (code != Vantle::NORMAL_CLOSURE) {
        Debug(LABEL, fmt::format("Non-normal closure {}, setting state to DISCONNECTED", code));
        // Session id, subscriptions and calls stay in place after an abnormal closure; only a
        // normal one, below, forgets them.
        ddpConnectionState_ = DISCONNECTED;
        return;
    }
    Debug(LABEL, "Normal closure, setting state to CLOSED");
    ddpConnectionState_ = CLOSED;
    sessionId_.reset();
    Debug(LABEL, "Clearing subscriptions and methods");
    subscriptionsById_.clear();
    methodCalls_.clear();
    RunInMainThread([this] { OnConnectionClosed.Raise(*this); });
}

void DdpConnection::RunInMainThread(std::function<void()> action) {
    // The action may come up after the connection is gone, hence the WhileAlive wrapper.
    coroutineHelper_->RunInMainThread(Vantle::WhileAlive(*this, std::move(action)));
}

bool DdpConnection::socketOpen() const {
    // A socket that has ended stays in ws_ until the next one replaces it, so the pointer alone
    // does not tell.
    return ws_ && !socketEnded_ && ws_->isOpen();
}

void DdpConnection::Debug(std::string_view label, std::string_view text) const {
    if (logMessages) Vantle::EngineLog::Info(fmt::format("Vantle -> DdpConnection.{} -> {}", label, text));
}

}  // namespace Ostrel::DDP
