#pragma once

#include <chrono>

#include "engine/clocks.h"
#include "engine/json.h"

namespace Ostrel::DDP {

inline constexpr Vantle::DateTime EPOCH{};

// Reads {"$date": milliseconds}. Anything else gives the epoch.
inline Vantle::DateTime GetDateTime(const Vantle::Json& value) {
    return EPOCH + std::chrono::milliseconds(Vantle::AsInteger(Vantle::At(value, "$date")).value_or(0));
}

}  // namespace Ostrel::DDP
