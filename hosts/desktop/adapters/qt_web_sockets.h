#pragma once

#include "engine/main_queue.h"
#include "platform/web_socket.h"

namespace Vantle::Desktop {

// For ws and wss, with certificates verified. Only a close frame, sent or received, gives the normal
// closure code: any other end is reported as a failure followed by an abnormal closure.
class QtWebSockets : public WebSockets {
public:
    explicit QtWebSockets(MainQueue& mainQueue) : mainQueue_(mainQueue) {}

    std::unique_ptr<WebSocket> Open(const std::string& url, bool keepAlivePings,
                                    WebSocket::Callbacks callbacks) override;

    int keepAliveMilliseconds = 10'000;

private:
    MainQueue& mainQueue_;
};

}  // namespace Vantle::Desktop
