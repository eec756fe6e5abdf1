#pragma once

#include <functional>

#include "device/walker.h"
#include "platform/placement/local_frame.h"

namespace Vantle::Desktop {

// A GPS and a compass that follow the walker, with a reading every second.
class SimulatedLocation : public LocationService {
public:
    // `home` is where on earth the walker began. Without being `allowed` the service stays stopped.
    SimulatedLocation(const Walker& walker, const Location& home, std::function<bool()> allowed)
        : walker_(walker), home_(home), allowed_(std::move(allowed)) {}

    void Start() override { started_ = true; }
    LocationServiceStatus status() const override;
    std::optional<DeviceLocation> lastLocation() const override { return reading_; }
    double heading() const override { return walker_.heading; }

    // After the walker has moved.
    void Update(double secondsSince1970);

private:
    const Walker& walker_;
    LocalFrame home_;
    std::function<bool()> allowed_;
    std::optional<DeviceLocation> reading_;
    double nextReadingAt_ = 0;  // on the walker's clock
    bool started_ = false;
};

}  // namespace Vantle::Desktop
