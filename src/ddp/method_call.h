#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ddp/ddp_error.h"
#include "engine/event.h"
#include "engine/json.h"
#include "engine/routine.h"

namespace Ostrel::DDP {

// One call of a server method and its outcome. Add listeners right after making the call: no answer is
// handled before the caller has returned.
struct MethodCall {
    // Has no time-out. Hold on to the call while waiting.
    Vantle::Wait WaitForResult() const {
        return Vantle::WaitUntil([this] { return hasResult; });
    }

    std::string id;
    std::string methodName;
    std::vector<Vantle::Json> items;
    bool hasUpdated = false;
    Vantle::Event<const MethodCall&> OnUpdated;
    Vantle::Json result;
    bool hasResult = false;
    // Raised a second time if the link drops before "updated" and the server runs the call again.
    Vantle::Event<const MethodCall&> OnResult;
    std::optional<DdpError> error;
};

}  // namespace Ostrel::DDP
