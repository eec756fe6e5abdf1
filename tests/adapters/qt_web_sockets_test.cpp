/*
 * Runs the client web socket against a real Qt server on the loopback interface and compares the
 * exact sequence of its reports. Serve passes raw TCP or TLS connections to one upgrader, which
 * makes web sockets of them; Open starts a client whose callbacks append to a shared list, and
 * Connect also waits for the server's end. Tests then act on the peer, either as a web socket or
 * on the TCP socket beneath it, and ReportsAtTheEnd pumps events until the close report. Open
 * clears the list, so one test can run several connections in turn.
 */
#include "adapters/qt_web_sockets.h"

#include <gmock/gmock.h>
#include <sys/socket.h>

#include <QScopeGuard>
#include <QWebSocket>
#include <QWebSocketServer>

#include "loopback.h"

namespace Vantle {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class QtWebSocketsTest : public LoopbackTest {
protected:
    std::string Serve(QTcpServer& listener, const std::string& scheme) {
        // This signal comes once a connection is in the pending queue, which for a QSslServer is
        // after the TLS handshake. The upgrader therefore sees plain bytes in both cases and can
        // stay in NonSecureMode. The raw socket is kept so that a test can cut the link without a
        // close frame.
        QObject::connect(&listener, &QTcpServer::pendingConnectionAvailable, [this, &listener] {
            peerTcp = listener.nextPendingConnection();
            upgrader.handleConnection(peerTcp);
        });
        return Listen(listener, scheme);
    }

    void Open(const std::string& url) {
        reports.clear();
        ended = false;
        socket = sockets.Open(
            url, true,
            {
                .opened = [this] { reports.push_back("opened"); },
                .received = [this](const std::string& text) { reports.push_back("received " + text); },
                .failed =
                    [this](const std::string& text) {
                        // The callback reads the socket member, which is assigned only when
                        // sockets.Open returns, so a failure must not be reported from within that
                        // call.
                        reports.push_back((socket->isOpen() ? "failed while open: " : "failed: ") + text);
                    },
                .closed =
                    [this](int code, const std::string&) {
                        reports.push_back("closed " + std::to_string(code));
                        ended = true;
                    },
            });
    }

    void Connect(const std::string& url) {
        Open(url);
        // The two ends finish the handshake at different moments. Waiting for both ensures that
        // nextPendingConnection has a connection to give.
        ASSERT_TRUE(PumpUntil([&] { return socket->isOpen() && upgrader.hasPendingConnections(); }));
        peer.reset(upgrader.nextPendingConnection());
    }

    std::vector<std::string> ReportsAtTheEnd() {
        EXPECT_TRUE(PumpUntil([&] { return ended; }));
        EXPECT_FALSE(socket->isOpen());
        return reports;
    }

    QTcpServer plain;
    QSslServer secure;
    QWebSocketServer upgrader{"test", QWebSocketServer::NonSecureMode};
    // Serve runs while the fixture is being built, so the listener has to be declared above this
    // member.
    const std::string url = Serve(plain, "ws");
    QTcpSocket* peerTcp = nullptr;
    std::unique_ptr<QWebSocket> peer;
    Desktop::QtWebSockets sockets{mainQueue};
    std::unique_ptr<WebSocket> socket;
    std::vector<std::string> reports;
    bool ended = false;
};

TEST_F(QtWebSocketsTest, CarriesTextBothWaysAndReportsACleanCloseAfterTheLastMessage) {
    Connect(url);
    // The reply and the close leave back to back, so the client must deliver the text before it
    // reports the end.
    QObject::connect(peer.get(), &QWebSocket::textMessageReceived, [&](const QString& text) {
        peer->sendTextMessage(text + "!");
        peer->close();
    });
    socket->Send("grüße 🌍");
    EXPECT_THAT(ReportsAtTheEnd(), ElementsAre("opened", "received grüße 🌍!", "closed 1000"));
}

TEST_F(QtWebSocketsTest, PassesOnThePeersCloseCode) {
    Connect(url);
    peer->close(QWebSocketProtocol::CloseCodeGoingAway);
    EXPECT_THAT(ReportsAtTheEnd(), ElementsAre("opened", "closed 1001"));
}

TEST_F(QtWebSocketsTest, ADropAndAResetAreAbnormal) {
    for (const bool reset : {false, true}) {
        Connect(url);
        // Lingering switched on with a time of zero makes the closing socket send a TCP reset
        // instead of the usual FIN. Both ways of losing the link have to give the same reports,
        // with 1006 as the code for an end without a close frame.
        const linger noLinger{1, 0};
        if (reset) setsockopt(peerTcp->socketDescriptor(), SOL_SOCKET, SO_LINGER, &noLinger, sizeof noLinger);
        peerTcp->abort();
        EXPECT_THAT(ReportsAtTheEnd(),
                    ElementsAre("opened", "failed while open: The connection was closed unexpectedly",
                                "closed 1006"));
    }
}

TEST_F(QtWebSocketsTest, ASocketThatNeverOpensIsAbnormal) {
    QTcpServer hangsUp, notFound;
    QObject::connect(&hangsUp, &QTcpServer::newConnection, [&] { hangsUp.nextPendingConnection()->close(); });
    QObject::connect(&notFound, &QTcpServer::newConnection, [&] {
        notFound.nextPendingConnection()->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n");
    });
    // In turn: a port with no listener, a server that hangs up, one that answers 404, a wrong
    // scheme and a malformed address. The last two never reach a server, yet they too must give a
    // failure followed by a close, with no "opened" before it.
    for (const std::string& address : {Deserted("ws"), Listen(hangsUp, "ws"), Listen(notFound, "ws"),
                                       std::string("ftp://127.0.0.1"), std::string("ws://[/websocket")}) {
        Open(address);
        EXPECT_THAT(ReportsAtTheEnd(), ElementsAre(StartsWith("failed: "), "closed 1006")) << address;
    }
}

TEST_F(QtWebSocketsTest, OpensOverTlsOnlyWithATrustedCertificate) {
    const QSslCertificate certificate = SelfSign(secure);
    const std::string secureUrl = Serve(secure, "wss");
    Open(secureUrl);
    EXPECT_THAT(ReportsAtTheEnd(), ElementsAre(HasSubstr("certificate"), "closed 1006"));

    QSslConfiguration trusting = QSslConfiguration::defaultConfiguration();
    // The default configuration belongs to the whole process, so it is put back even if an
    // assertion leaves the test early. The guard copies it before the certificate is added below.
    const auto restore =
        qScopeGuard([before = trusting] { QSslConfiguration::setDefaultConfiguration(before); });
    trusting.addCaCertificate(certificate);
    QSslConfiguration::setDefaultConfiguration(trusting);
    Connect(secureUrl);
    peerTcp->abort();
    EXPECT_THAT(ReportsAtTheEnd(), ElementsAre("opened", StartsWith("failed while open"), "closed 1006"));
}

TEST_F(QtWebSocketsTest, ClosingIsNormalForThePeerAndNeedsNoAnswer) {
    Connect(url);
    bool peerSawCloseFrame = false;
    QObject::connect(peer.get(), &QWebSocket::aboutToClose, [&] { peerSawCloseFrame = true; });
    socket->Close();
    // Draining the queue is enough to get the report, so the close does not wait for the peer's
    // answer. The close frame is checked separately afterwards.
    mainQueue.Drain();
    EXPECT_THAT(reports, ElementsAre("opened", "closed 1000"));
    EXPECT_TRUE(PumpUntil([&] { return peerSawCloseFrame; }));
    peer.reset();

    // This server accepts the TCP connection but never answers the upgrade request. Closing during
    // the handshake counts as normal too: 1000, with neither "opened" nor a failure.
    QTcpServer silent;
    Open(Listen(silent, "ws"));
    ASSERT_TRUE(PumpUntil([&] { return silent.hasPendingConnections(); }));
    socket->Close();
    EXPECT_THAT(ReportsAtTheEnd(), ElementsAre("closed 1000"));
}

TEST_F(QtWebSocketsTest, SendsKeepAlivePingFrames) {
    sockets.keepAliveMilliseconds = 20;
    Connect(url);
    // The server's web socket would otherwise read the frames itself and leave nothing to inspect.
    // With its connections to the TCP socket cut, the bytes stay in the buffer. A ping starts with
    // 0x89, the final-fragment bit 0x80 plus opcode 9.
    peerTcp->disconnect(peer.get());
    QObject::disconnect(peerTcp, &QTcpSocket::readyRead, nullptr, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return peerTcp->bytesAvailable() > 0; }));
    EXPECT_EQ(peerTcp->read(1), "\x89");
}

TEST_F(QtWebSocketsTest, ADestroyedSocketReportsNothingMore) {
    Connect(url);
    socket->Close();
    // The close report is still queued at this point, and destroying the socket has to cancel it.
    // Waiting for the peer to disconnect gives a stray report time to show up.
    socket.reset();
    ASSERT_TRUE(PumpUntil([&] { return peer->state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_THAT(reports, ElementsAre("opened"));
}

}  // namespace
}  // namespace Vantle
