#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/json.h"
#include "support/fakes/fake_web_sockets.h"

namespace Vantle::Testing {

// A scripted DDP server at the far end of the fake sockets. It signs anyone in and publishes their user
// document; any other method stays unanswered until the test replies or gives it an answer.
class FakeServer {
public:
    // A method call or a subscription, as the client sent it.
    struct Request {
        const Json& first() const { return params.at(0); }

        std::string id, name;
        Json params;
    };
    using Handler = std::function<void(const Request&)>;

    explicit FakeServer(FakeWebSockets& sockets);

    // Handles what the client has sent. The harness calls it before every frame.
    void Serve();

    // How a method is treated from now on.
    void On(const std::string& method, Handler handler) { handlers_[method] = std::move(handler); }
    void Answer(const std::string& method, Json result);
    void Refuse(const std::string& method, Json code, std::string reason);
    void Ignore(const std::string& method) { handlers_.erase(method); }

    void Reply(const Request& call, const Json& result = {});
    void ReplyError(const Request& call, const Json& code, const std::string& reason);
    void Added(const std::string& collection, const std::string& id, const Json& fields);
    void Changed(const std::string& collection, const std::string& id, const Json& fields,
                 const Json& cleared = {});
    void Removed(const std::string& collection, const std::string& id);
    void Send(const Json& message) { SendText(JsonText(message)); }
    void SendText(std::string text);
    void Drop() { socket().Close(ABNORMAL_CLOSURE); }
    void CloseNormally() { socket().Close(NORMAL_CLOSURE); }

    // Of the whole run, oldest first.
    std::vector<Request> Calls(std::string_view method) const { return Named(calls, method); }
    std::vector<Request> Subscriptions(std::string_view name) const { return Named(subscriptions, name); }
    // The latest one.
    FakeSocketPeer& socket() const { return *sockets_.peers.at(sockets_.peers.size() - 1); }

    static constexpr auto USER_ID = "user1";
    static constexpr auto RESUME_TOKEN = "resumeSecret";
    static constexpr auto API_TOKEN = "apiSecret";
    static constexpr auto WEB_TOKEN = "webSecret";

    Json ownUser = {{"username", "ana"}, {"layers", Json::array()}};
    bool accepting = true;  // when not, new sockets are refused
    bool stalled = false;   // it does nothing at all, and catches up afterwards
    std::vector<Request> calls, subscriptions;
    std::vector<std::string> unsubscribedIds;

private:
    static std::vector<Request> Named(std::vector<Request> requests, std::string_view name);
    void Handle(const Json& message);
    void Finish(const Request& call, const char* key, const Json& value);

    FakeWebSockets& sockets_;
    std::map<std::string, Handler> handlers_;
    std::size_t socketsSeen_ = 0, messagesSeen_ = 0;
};

}  // namespace Vantle::Testing
