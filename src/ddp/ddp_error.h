#pragma once

#include <string>

#include "engine/json.h"

namespace Ostrel::DDP {

// An error reported by the server or by the link. Any field may be empty.
struct DdpError {
    static DdpError FromJson(const Vantle::Json& error);

    std::string errorCode;  // a number arrives as its decimal text
    std::string reason;
    std::string message;
    std::string errorType;
    std::string offendingMessage;  // may echo a secret: never log it
};

}  // namespace Ostrel::DDP
