#pragma once

#include <memory>

#include "device/simulated_ar_session.h"
#include "engine/handle.h"
#include "platform/location_service.h"
#include "platform/permissions.h"

namespace Vantle::Desktop {

class Host;

// Moves the walker by the window's keys, and holds the senses that follow the walker.
class SimulatedMotion : public Tracked {
public:
    // Throws when the position is to come from a log that cannot be read.
    SimulatedMotion(Host& host, const Permissions& permissions);

    Walker walker;
    SimulatedArSession arSession{walker};
    // The walker's position unless the options name a real source. The compass is always the walker's.
    std::unique_ptr<LocationService> location;
};

}  // namespace Vantle::Desktop
