#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/client_options.h"
#include "platform/port.h"

namespace Vantle::inline Platform {

inline constexpr int NORMAL_CLOSURE = 1000;
inline constexpr int ABNORMAL_CLOSURE = 1006;

// Destroying a socket drops it, and none of its callbacks comes any more.
class WebSocket {
public:
    struct Callbacks {
        std::function<void()> opened;
        std::function<void(const std::string& text)> received;
        std::function<void(const std::string& text)> failed;
        std::function<void(int code, const std::string& text)> closed;
    };

    virtual ~WebSocket() = default;
    virtual bool isOpen() const = 0;
    // Dropped unless the socket is open.
    virtual void Send(const std::string& text) = 0;
    // With the normal closure code.
    virtual void Close() = 0;
};

class WebSockets : public Port {
public:
    virtual std::unique_ptr<WebSocket> Open(const std::string& url, bool keepAlivePings,
                                            WebSocket::Callbacks callbacks) = 0;

    ClientOptions options;
};

}  // namespace Vantle::inline Platform
