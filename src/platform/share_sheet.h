/*
 * An interface for passing text or a file on to other apps. A text may name its target app, and
 * only a file's call takes a callback, which receives whether it was shared.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/port.h"

namespace Vantle::inline Platform {

struct SharedText {
    struct TargetApp {
        std::string package, className;
    };

    std::string subject, text;
    std::optional<std::string> title;
    std::optional<TargetApp> target;
};

class ShareSheet : public Port {
public:
    virtual void ShareText(const SharedText& text) = 0;
    virtual void ShareFile(const std::string& address, std::function<void(bool shared)> closed) = 0;
};

}  // namespace Vantle::inline Platform
