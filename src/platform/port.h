#pragma once

#include <functional>
#include <utility>

namespace Vantle::inline Platform {

// Base of the ports. Every callback of a port arrives on the main thread, in a later frame than the
// call that asked for it. Wrap one in WhileAlive when it may outlive what it captures.
class Port {
public:
    Port() = default;
    Port(const Port&) = delete;
    Port& operator=(const Port&) = delete;
    virtual ~Port() = default;
};

// Work under way. Dropping the handle lets it run; after Cancel none of its callbacks comes.
class RequestHandle {
public:
    RequestHandle() = default;
    explicit RequestHandle(std::function<void()> cancel) : cancel_(std::move(cancel)) {}

    void Cancel() {
        if (const auto cancel = std::exchange(cancel_, nullptr)) cancel();
    }

private:
    std::function<void()> cancel_;
};

}  // namespace Vantle::inline Platform
