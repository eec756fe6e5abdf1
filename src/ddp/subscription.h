#pragma once

#include <string>
#include <vector>

#include "engine/event.h"
#include "engine/json.h"

namespace Ostrel::DDP {

struct Subscription {
    std::string id;
    std::string name;
    std::vector<Vantle::Json> items;
    bool isReady = false;
    // The initial documents are complete. Raised again after every reconnect.
    Vantle::Event<const Subscription&> OnReady;
};

}  // namespace Ostrel::DDP
