/*
 * Gives the connection tests a client on a fake socket and helpers to open, feed and cut it.
 * Outgoing text is read with Sent, incoming text goes through Say, which also runs a frame so that
 * it is handled, and the connection's events gather in one list whose order tests can compare.
 */
#pragma once

#include "ddp/ddp_connection.h"
#include "support/app_test.h"

namespace Ostrel::DDP {

using testing::ElementsAre;
using testing::IsEmpty;
using Vantle::Json;

// A bare connection, with the test playing the server word for word.
class ConnectionFixture : public Vantle::Testing::SceneTest {
protected:
    ConnectionFixture() {
        connection.OnDisconnected.Add(*this, [this](DdpConnection&) { events.push_back("disconnected"); });
        connection.OnConnectionClosed.Add(*this, [this](DdpConnection&) { events.push_back("closed"); });
        connection.OnError.Add(*this, [this](const DdpError& error) {
            events.push_back(error.errorCode + ": " + error.reason);
        });
        connection.OnMessageReceived.Add(*this, [this](DdpConnection&, const Json&) { ++messagesHandled; });
    }

    // The connection's initializer calls this, so the scene has begun before the connection is
    // built on it.
    Vantle::Scene& BegunScene() {
        scene->Begin();
        return *scene;
    }
    Vantle::Testing::FakeSocketPeer& peer() { return *platform.webSockets.peers.back(); }
    // What the client has sent since the last look.
    std::vector<std::string> Sent() { return std::exchange(peer().sent, {}); }
    ConnectionState state() const { return connection.GetConnectionState(); }

    void Say(std::string text) {
        peer().Say(std::move(text));
        Step();
    }
    // Stops short of the server's "connected", so the state is still CONNECTING.
    void Open() {
        connection.Connect();
        peer().Accept();
        Step();
    }
    void Establish() {
        Open();
        Say(R"({"msg":"connected","session":"s1"})");
        // Drops the handshake, so that tests see just their own messages.
        Sent();
    }
    void Lose(int code) {
        peer().Close(code);
        Step();
    }

    DdpConnection connection{BegunScene(), "ws://server.test/websocket"};
    std::vector<std::string> events;
    int messagesHandled = 0;
};

}  // namespace Ostrel::DDP
