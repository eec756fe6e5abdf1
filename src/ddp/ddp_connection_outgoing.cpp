// What the connection sends.
#include <fmt/format.h>

#include <algorithm>

#include "ddp/ddp_connection.h"
#include "ddp/protocol.h"
#include "ddp/secret_methods.h"
#include "platform/crypto.h"
#include "platform/text.h"
#include "platform/web_socket.h"

namespace Ostrel::DDP {
namespace {

// The doubled braces make an object of one member, such as {"msg":"ping"}, to which callers add
// the rest.
Vantle::Json MessageOfType(std::string_view type) {
    return {{Field::MSG, type}};
}

}  // namespace

std::shared_ptr<MethodCall> DdpConnection::Call(std::string methodName, std::vector<Json> items) {
    Debug("Call", methodName);
    const auto call = std::make_shared<MethodCall>();
    call->id = std::to_string(methodCallId_++);
    call->methodName = std::move(methodName);
    call->items = std::move(items);
    // Stored before it is sent, so that the answer finds it and a later socket can send it again.
    // Its sentOnSocket starts at 0 while sockets count from 1, so it is still due.
    methodCalls_.push_back({call});
    if (ddpConnectionState_ == ConnectionState::CONNECTED) {
        SendCall(methodCalls_.back());
    } else {
        LogDelay("Call", "method call");
    }
    return call;
}

// Finds the call by its address. Once it is erased, HandleResult knows no such id and drops the
// answer.
bool DdpConnection::Withdraw(const MethodCall& call) {
    const auto stored =
        std::ranges::find(methodCalls_, &call, [](const auto& each) { return each.record.get(); });
    if (stored == methodCalls_.end()) return false;
    const bool sent = stored->sentOnSocket == socketNumber_;
    methodCalls_.erase(stored);
    return sent;
}

std::shared_ptr<Subscription> DdpConnection::Subscribe(std::string name, std::vector<Json> items) {
    const auto subscription = std::make_shared<Subscription>();
    subscription->id = Vantle::NewGuid();
    subscription->name = std::move(name);
    subscription->items = std::move(items);
    subscriptionsById_.push_back({subscription});
    // For a new name operator[] puts in a null pointer, which exchange hands back, so there is no
    // previous one to end.
    const auto previous = std::exchange(subscriptionsByName_[subscription->name], subscription);
    if (ddpConnectionState_ == ConnectionState::CONNECTED) {
        // In this order the server keeps the documents that both have in common.
        SendSubscription(subscriptionsById_.back());
        if (previous) Unsubscribe(*previous);
    } else {
        LogDelay("Subscribe", "subscription");
    }
    return subscription;
}

// Only sends the request. The record stays in subscriptionsById_ until HandleNoSub gets the
// server's answer.
void DdpConnection::Unsubscribe(const Subscription& subscription) {
    Json message = MessageOfType(MessageType::UNSUB);
    message[Field::ID] = subscription.id;
    Send(message);
}

void DdpConnection::Ping() {
    Send(MessageOfType(MessageType::PING), logPings);
}

// After an earlier connection the session id kept by HandleConnected goes along, which asks the
// server to resume that session.
void DdpConnection::SendConnect() {
    Json message = MessageOfType(MessageType::CONNECT);
    if (sessionId_) message[Field::SESSION] = *sessionId_;
    message[Field::VERSION] = DDP_PROTOCOL_VERSION;
    message[Field::SUPPORT] = Json::array({DDP_PROTOCOL_VERSION});
    Send(message);
}

// Subscriptions go first, then calls. Work sent on socket 1 is due again once socketNumber_ is 2,
// while work already sent on socket 2 is skipped.
void DdpConnection::SendStoredWork() {
    for (auto& stored : subscriptionsById_) {
        if (stored.sentOnSocket != socketNumber_) SendSubscription(stored);
    }
    for (auto& stored : methodCalls_) {
        if (stored.sentOnSocket != socketNumber_) SendCall(stored);
    }
}

void DdpConnection::SendSubscription(Stored<Subscription>& stored) {
    const Subscription& subscription = *stored.record;
    Json message = MessageOfType(MessageType::SUB);
    message[Field::ID] = subscription.id;
    message[Field::NAME] = subscription.name;
    if (!subscription.items.empty()) message[Field::PARAMS] = subscription.items;
    // Marked only if the socket is open; otherwise it stays due for the next SendStoredWork.
    if (socketOpen()) stored.sentOnSocket = socketNumber_;
    Send(message);
}

void DdpConnection::SendCall(Stored<MethodCall>& stored) {
    const MethodCall& call = *stored.record;
    Json message = MessageOfType(MessageType::METHOD);
    message[Field::METHOD] = call.methodName;
    if (!call.items.empty()) message[Field::PARAMS] = call.items;
    message[Field::ID] = call.id;
    if (socketOpen()) stored.sentOnSocket = socketNumber_;
    // A secret method is logged by name and id alone, since Send would log the parameters as well.
    const bool secret = IsSecretMethod(call.methodName);
    if (secret) Debug("Send", fmt::format("method {} id {}", call.methodName, call.id));
    Send(message, !secret);
}

// Echoes the id of the ping, if it had one, so that the server can match the two.
void DdpConnection::SendPong(const Json& id) {
    Json message = MessageOfType(MessageType::PONG);
    if (!id.is_null()) message[Field::ID] = id;
    Send(message, logPings || !id.is_null());
}

// Without a socket the message is dropped, not queued. Calls and subscriptions survive that
// through their stored records.
void DdpConnection::Send(const Json& message, bool logged) {
    const std::string text = Vantle::JsonText(message);
    if (logged) Debug("Send", text);
    if (ws_) ws_->Send(text);
}

void DdpConnection::LogDelay(std::string_view label, std::string_view what) const {
    Debug(label, fmt::format("Delaying {} ddpConnectionState={} wsOpen={}", what, NameOf(ddpConnectionState_),
                             Vantle::BoolText(socketOpen())));
}

}  // namespace Ostrel::DDP
