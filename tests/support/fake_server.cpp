/*
 * Plays the server's side of DDP over the newest fake socket. Serve accepts or refuses the socket,
 * then passes its unread messages to Handle, which answers the protocol's own messages and gives
 * method calls to the handler stored under their name. Calls and subscriptions are recorded as
 * they arrive, so a test can look at them or reply later.
 */
#include "support/fake_server.h"

namespace Vantle::Testing {

FakeServer::FakeServer(FakeWebSockets& sockets) : sockets_(sockets) {
    const Json session = {
        {"id", USER_ID}, {"token", RESUME_TOKEN}, {"tokenExpires", {{"$date", 1'900'000'000'000}}}};
    Answer("login", session);
    Answer("createUser", session);
    Answer("logout", nullptr);
    Answer("users:getOwnRoles", Json::array());
    Answer("users:requestTokens", {{"serverApiToken", API_TOKEN}, {"httpAuthToken", WEB_TOKEN}});
    Answer("layers:getLayers", Json::array());
    Answer("application:checkVersion", {{"minVersion", "1.0"}, {"passed", true}});
}

void FakeServer::Serve() {
    if (stalled || sockets_.peers.empty()) return;
    // Another number of peers means a new socket, whose messages are read from the start. When a
    // second peer joins after five messages on the first, the count goes from 5 back to 0.
    if (std::exchange(socketsSeen_, sockets_.peers.size()) != sockets_.peers.size()) messagesSeen_ = 0;
    FakeSocketPeer& peer = socket();
    // This comes before reading, so a client's connect message is handled on a socket that has
    // been accepted.
    if (!peer.answered) accepting ? peer.Accept() : peer.Close(ABNORMAL_CLOSURE);
    while (messagesSeen_ < peer.sent.size()) Handle(ParseJson(peer.sent[messagesSeen_++]).value());
}

void FakeServer::Handle(const Json& message) {
    const std::string kind = message.at("msg"), id = AsString(At(message, "id")).value_or("");
    if (kind == "connect") {
        Send({{"msg", "connected"}, {"session", "session" + std::to_string(socketsSeen_)}});
    } else if (kind == "ping") {
        Send({{"msg", "pong"}});
    } else if (kind == "method") {
        // Recorded even without a handler, and copied, because a handler may lead to more calls
        // and the growing vector would move its elements.
        const Request call = calls.emplace_back(Request{id, message.at("method"), At(message, "params")});
        // Runs a copy of the handler, which may then replace or remove its own entry through On or
        // Ignore.
        if (handlers_.contains(call.name)) Handler(handlers_.at(call.name))(call);
    } else if (kind == "sub") {
        subscriptions.push_back({id, message.at("name"), At(message, "params")});
        // The user document goes out before ready, so the client has it by the time the
        // subscription counts as complete.
        if (subscriptions.back().name == "users:ownUser") Added("users", USER_ID, ownUser);
        Send({{"msg", "ready"}, {"subs", Json::array({id})}});
    } else if (kind == "unsub") {
        unsubscribedIds.push_back(id);
        Send({{"msg", "nosub"}, {"id", id}});
    }
}

void FakeServer::Answer(const std::string& method, Json result) {
    On(method, [this, result = std::move(result)](const Request& call) { Reply(call, result); });
}

void FakeServer::Refuse(const std::string& method, Json code, std::string reason) {
    On(method, [this, code = std::move(code), reason = std::move(reason)](const Request& call) {
        ReplyError(call, code, reason);
    });
}

void FakeServer::Reply(const Request& call, const Json& result) {
    Finish(call, "result", result);
}

void FakeServer::ReplyError(const Request& call, const Json& code, const std::string& reason) {
    Finish(call, "error", {{"error", code}, {"reason", reason}, {"message", reason}});
}

void FakeServer::Finish(const Request& call, const char* key, const Json& value) {
    // Each reply is two messages. For call 3 with an empty array, updated names method 3, then
    // result carries id 3 and the array.
    Send({{"msg", "updated"}, {"methods", Json::array({call.id})}});
    Json message = {{"msg", "result"}, {"id", call.id}};
    // A null value is left out, so the answer to logout has neither a result nor an error key.
    if (!value.is_null()) message[key] = value;
    Send(message);
}

void FakeServer::Added(const std::string& collection, const std::string& id, const Json& fields) {
    Send({{"msg", "added"}, {"collection", collection}, {"id", id}, {"fields", fields}});
}

void FakeServer::Changed(const std::string& collection, const std::string& id, const Json& fields,
                         const Json& cleared) {
    Json message = {{"msg", "changed"}, {"collection", collection}, {"id", id}};
    // Null means that the key is not sent at all, whereas an empty object still is.
    if (!fields.is_null()) message["fields"] = fields;
    if (!cleared.is_null()) message["cleared"] = cleared;
    Send(message);
}

void FakeServer::Removed(const std::string& collection, const std::string& id) {
    Send({{"msg", "removed"}, {"collection", collection}, {"id", id}});
}

void FakeServer::SendText(std::string text) {
    socket().Say(std::move(text));
}

std::vector<FakeServer::Request> FakeServer::Named(std::vector<Request> requests, std::string_view name) {
    // Works on its own copy, so the record stays whole and the matches keep their order.
    std::erase_if(requests, [&](const Request& request) { return request.name != name; });
    return requests;
}

}  // namespace Vantle::Testing
