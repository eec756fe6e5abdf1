#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ddp/concurrent_queue.h"
#include "ddp/method_call.h"
#include "ddp/subscription.h"
#include "engine/component.h"

namespace Vantle::inline Platform {
class WebSocket;
}

namespace Ostrel::DDP {

class CoroutineHelper;

enum class ConnectionState { NOT_CONNECTED, CONNECTING, CONNECTED, DISCONNECTED, CLOSING, CLOSED, PAUSED };

std::string_view NameOf(ConnectionState state);

// The client end of the link to the server. It outlives its sockets: calls and subscriptions are kept
// and sent again on the next one, unless the link was closed normally.
class DdpConnection : public Vantle::Tracked {
public:
    using Json = Vantle::Json;
    using Text = const std::string&;

    static constexpr std::string_view DDP_PROTOCOL_VERSION = "1";

    DdpConnection(Vantle::Scene& scene, std::string uri);
    DdpConnection(const DdpConnection&) = delete;
    DdpConnection& operator=(const DdpConnection&) = delete;
    ~DdpConnection();

    void Connect();
    void OpenSocket();
    void Close();
    void Pause();
    void Resume();
    ConnectionState GetConnectionState() const { return ddpConnectionState_; }

    std::shared_ptr<MethodCall> Call(std::string methodName, std::vector<Json> items = {});
    // The call is not sent again, and an answer to it is ignored. True when the server may have it.
    bool Withdraw(const MethodCall& call);
    // While connected this also ends the previous subscription of that name.
    std::shared_ptr<Subscription> Subscribe(std::string name, std::vector<Json> items = {});
    void Unsubscribe(const Subscription& subscription);
    void Ping();

    Vantle::Event<DdpConnection&> OnConnected, OnDisconnected;
    // After OnDisconnected, for a normal closure only.
    Vantle::Event<DdpConnection&> OnConnectionClosed;
    // Each begins with the collection and the document id. Fields are an object and cleared is an array,
    // or null. The local store moves the fields of a new document out of the message.
    Vantle::Event<Text, Text, Json& /*fields*/> OnAdded;
    Vantle::Event<Text, Text, const Json& /*fields*/, const Json& /*cleared*/> OnChanged;
    Vantle::Event<Text, Text> OnRemoved;
    Vantle::Event<Text, Text, Json& /*fields*/, Text /*before*/> OnAddedBefore;
    Vantle::Event<Text, Text, Text /*before*/> OnMovedBefore;
    Vantle::Event<const DdpError&> OnError;
    Vantle::Event<DdpConnection&> OnPongReceived;
    Vantle::Event<DdpConnection&, const Json&> OnMessageReceived;

    bool logMessages = false;
    bool logPings = false;

private:
    template <class Record>
    struct Stored {
        std::shared_ptr<Record> record;
        std::uint64_t sentOnSocket = 0;
    };

    void HandleSocketOpened();
    void HandleSocketError(Text text);
    void HandleSocketClosed(std::uint64_t socketNumber, int code, Text text);
    void RunInMainThread(std::function<void()> action);
    bool socketOpen() const;

    void SendConnect();
    void SendStoredWork();
    void SendSubscription(Stored<Subscription>& stored);
    void SendCall(Stored<MethodCall>& stored);
    void SendPong(const Json& id);
    void Send(const Json& message, bool logged = true);
    void LogDelay(std::string_view label, std::string_view what) const;
    void Debug(std::string_view label, std::string_view text = {}) const;

    Vantle::Routine HandleMessages();
    void Dispatch(Json& message);
    void HandleData(std::string_view type, Json& message);
    void HandleConnected(const Json& message);
    void HandleFailed(const Json& message);
    void HandleReady(const Json& message);
    void HandleNoSub(const Json& message);
    void HandleServerError(const Json& message);
    // These two tell whether the message counts as handled.
    bool HandleResult(const Json& message);
    bool HandleUpdated(const Json& message);

    Vantle::Handle<CoroutineHelper> coroutineHelper_;
    Vantle::RoutineHandle messageLoop_;
    ConcurrentQueue<Json> messageQueue_;
    std::unique_ptr<Vantle::WebSocket> ws_;
    std::uint64_t socketNumber_ = 0;  // of ws_, from 1
    bool socketEnded_ = false;        // its further reports are ignored
    std::string uri_;
    ConnectionState ddpConnectionState_ = ConnectionState::NOT_CONNECTED;
    std::optional<std::string> sessionId_;
    // Calls and subscriptions stay in the order they were made, which is the order they are resent in.
    std::vector<Stored<Subscription>> subscriptionsById_;
    std::map<std::string, std::shared_ptr<Subscription>> subscriptionsByName_;
    std::vector<Stored<MethodCall>> methodCalls_;
    std::uint32_t methodCallId_ = 0;
};

}  // namespace Ostrel::DDP
