/*
 * Gives a test the server's side of each socket the client opens. `Open` creates a shared peer,
 * kept in `peers` for the test, and a client end that the code under test owns. The peer's actions
 * are posted to the loop and call the client's callbacks, whereas what the client sends lands in
 * `sent` directly.
 */
#pragma once

#include <vector>

#include "platform/web_socket.h"
#include "support/fakes/fake_loop.h"

namespace Vantle::Testing {

// The far end of one socket. What it does reaches the client in the next frame.
class FakeSocketPeer : public std::enable_shared_from_this<FakeSocketPeer> {
public:
    FakeSocketPeer(FakeLoop& loop, std::string url, WebSocket::Callbacks callbacks)
        : url(std::move(url)), loop_(loop), callbacks_(std::move(callbacks)) {}

    void Accept() {
        // Set at once, while `open` waits for delivery, so a test can tell a handled connection
        // from an established one.
        answered = true;
        Deliver([this] {
            open = true;
            callbacks_.opened();
        });
    }
    void Say(std::string text) {
        Deliver([this, text = std::move(text)] { callbacks_.received(text); });
    }
    void Fail(std::string text) {
        Deliver([this, text = std::move(text)] { callbacks_.failed(text); });
    }
    void Close(int code) {
        answered = true;
        Deliver([this, code] {
            open = false;
            over = true;
            callbacks_.closed(code, "");
        });
    }

    const std::string url;
    std::vector<std::string> sent;  // by the client
    bool answered = false, open = false, over = false;
    bool closeRequested = false;
    bool confirmsClose = true;

private:
    void Deliver(std::function<void()> report) {
        // The captured pointer keeps the peer alive until the report runs, which also protects the
        // bare `this` inside the reports. It requires the peer to be owned by a shared pointer.
        loop_.Post([self = shared_from_this(), report = std::move(report)] {
            // Checked on delivery, not on posting: reports still queued when the socket ends are
            // dropped.
            if (!self->over) report();
        });
    }

    FakeLoop& loop_;
    WebSocket::Callbacks callbacks_;
};

class FakeWebSockets : public WebSockets {
public:
    explicit FakeWebSockets(FakeLoop& loop) : loop_(loop) {}

    std::unique_ptr<WebSocket> Open(const std::string& url, bool, WebSocket::Callbacks callbacks) override {
        peers.push_back(std::make_shared<FakeSocketPeer>(loop_, url, std::move(callbacks)));
        return std::make_unique<ClientEnd>(peers.back());
    }

    std::vector<std::shared_ptr<FakeSocketPeer>> peers;

private:
    struct ClientEnd : WebSocket {
        explicit ClientEnd(std::shared_ptr<FakeSocketPeer> peer) : peer(std::move(peer)) {}
        // Marks the socket as over, so no callback reaches a client that has let go of it. The
        // test's own pointer stays usable.
        ~ClientEnd() override {
            peer->open = false;
            peer->over = true;
        }
        bool isOpen() const override { return peer->open; }
        void Send(const std::string& text) override {
            if (peer->open) peer->sent.push_back(text);
        }
        void Close() override {
            // Sending stops at once, but `over` is still false, so messages can arrive until the
            // closing is reported. Without `confirmsClose` that state lasts until the test closes
            // the peer.
            peer->open = false;
            peer->closeRequested = true;
            if (peer->confirmsClose) peer->Close(NORMAL_CLOSURE);
        }

        std::shared_ptr<FakeSocketPeer> peer;
    };

    FakeLoop& loop_;
};

}  // namespace Vantle::Testing
