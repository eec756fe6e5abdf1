#include "adapters/qt_web_sockets.h"

#include <fmt/format.h>

#include <QSslSocket>
#include <QTimer>
#include <QWebSocket>

#include "engine/log.h"

namespace Vantle::Desktop {
namespace {

class Socket final : public WebSocket, public Tracked {
public:
    Socket(MainQueue& mainQueue, Callbacks callbacks, bool logged)
        : mainQueue_(mainQueue), callbacks_(std::move(callbacks)), logged_(logged) {
        Listen(&QWebSocket::connected, [this] { Opened(); });
        Listen(&QWebSocket::textMessageReceived, [this](const QString& text) {
            if (!ended_) Post([this, text = text.toStdString()] { Report(callbacks_.received, text); });
        });
        // QWebSocket::closeCode() also reads 1000 after a drop, a reset and a refusal. What sets a real
        // closure apart is that this signal comes before the others.
        Listen(&QWebSocket::aboutToClose,
               [this] { End(handshakeDone_ ? std::optional<int>(socket_.closeCode()) : std::nullopt); });
        Listen(&QWebSocket::disconnected, [this] { End(std::nullopt); });
        Listen(qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), [this](auto error) {
            if (failure_.empty()) failure_ = Describe(error);
            End(std::nullopt);
        });
        QObject::connect(&pings_, &QTimer::timeout, &socket_, [this] { socket_.ping(); });
    }

    void Open(const std::string& url, int pingMilliseconds) {
        const QUrl address(QString::fromStdString(url));
        host_ = address.host().toStdString();
        Log("opening");
        pings_.setInterval(pingMilliseconds);
        socket_.open(address);
    }

    bool isOpen() const override { return open_; }

    void Send(const std::string& text) override {
        if (open_ && !ended_) socket_.sendTextMessage(QString::fromStdString(text));
    }

    void Close() override {
        open_ = false;
        closedHere_ = true;
        if (ended_) return;
        // A stalled peer never answers the close frame, so the report does not wait for that.
        End(NORMAL_CLOSURE);
        handshakeDone_ ? socket_.close() : socket_.abort();
    }

private:
    template <class Signal, class Slot>
    void Listen(Signal signal, Slot slot) {
        QObject::connect(&socket_, signal, &listener_, std::move(slot));
    }

    void Post(std::function<void()> work) { mainQueue_.Post(WhileAlive(*this, std::move(work))); }

    // Takes a copy, since a callback may destroy this socket.
    template <class Callback, class... Arguments>
    static void Report(Callback callback, const Arguments&... arguments) {
        if (callback) callback(arguments...);
    }

    void Opened() {
        if (ended_) return;
        Log("open");
        handshakeDone_ = true;
        if (pings_.interval() > 0) pings_.start();
        Post([this] {
            if (closedHere_) return;
            open_ = true;
            Report(callbacks_.opened);
        });
    }

    void End(std::optional<int> closeCode) {
        if (std::exchange(ended_, true)) return;
        closeCode_ = closeCode;
        pings_.stop();
        Post([this] { ReportEnd(); });
    }

    // By now the error that follows a refusal's `disconnected` has come in as well.
    void ReportEnd() {
        const Handle<Socket> self = this;
        std::string text = socket_.closeReason().toStdString();
        const int code = closeCode_.value_or(ABNORMAL_CLOSURE);
        if (!closeCode_)
            text = failure_.empty() ? Describe(QAbstractSocket::RemoteHostClosedError) : failure_;
        Log(fmt::format("closed with {} {}", code, text));
        if (!closeCode_) {
            socket_.abort();
            Report(callbacks_.failed, text);
        }
        if (!self) return;
        open_ = false;
        Report(callbacks_.closed, code, text);
    }

    // The connection manager goes by the wording of the first two.
    std::string Describe(QAbstractSocket::SocketError error) const {
        if (error == QAbstractSocket::RemoteHostClosedError) return "The connection was closed unexpectedly";
        if (error == QAbstractSocket::HostNotFoundError) return "Could not resolve host " + host_;
        return socket_.errorString().toStdString();
    }

    void Log(std::string_view text) const {
        if (logged_) EngineLog::Info(fmt::format("WebSocket {}: {}", host_, text));
    }

    MainQueue& mainQueue_;
    const Callbacks callbacks_;
    const bool logged_;
    QWebSocket socket_;
    QTimer pings_;
    QObject listener_;  // goes before the socket, whose destructor still sends signals
    std::string host_, failure_;
    std::optional<int> closeCode_;  // none when it ended without a close frame
    bool handshakeDone_ = false;
    bool closedHere_ = false;
    bool ended_ = false;
    bool open_ = false;  // as far as the reports have got
};

}  // namespace

std::unique_ptr<WebSocket> QtWebSockets::Open(const std::string& url, bool keepAlivePings,
                                              WebSocket::Callbacks callbacks) {
    if (options.ownTls && url.starts_with("wss:") && QSslSocket::activeBackend() != "openssl") {
        QSslSocket::setActiveBackend("openssl");
    }
    auto socket = std::make_unique<Socket>(mainQueue_, std::move(callbacks), options.detailedLogging);
    socket->Open(url, keepAlivePings ? keepAliveMilliseconds : 0);
    return socket;
}

}  // namespace Vantle::Desktop
