/*
 * Lets a test place the device by writing `position` and `compass`, which the code under test
 * reads back through the service interface. Starts are merely counted, and the status follows from
 * that count.
 */
#pragma once

#include "platform/location_service.h"
#include "support/fakes/fake_loop.h"

namespace Vantle::Testing {

// Once started it stands at `position` and gives a reading every second.
class FakeLocationService : public LocationService {
public:
    explicit FakeLocationService(FakeLoop& loop) : loop_(loop) {}

    void Start() override { ++starts; }
    LocationServiceStatus status() const override {
        // Any setting but Running makes even a started service withhold its readings.
        return starts > 0 ? statusOnceStarted : LocationServiceStatus::Stopped;
    }
    std::optional<DeviceLocation> lastLocation() const override {
        if (status() != LocationServiceStatus::Running) return std::nullopt;
        // Rounding down gives all readings within one second the same timestamp: 1.98 s after
        // launch it is 1700000001.
        const auto second = std::chrono::floor<std::chrono::seconds>(loop_.clocks.wall).time_since_epoch();
        DeviceLocation reading = position;
        reading.timestampSeconds = static_cast<double>(second.count());
        return reading;
    }
    double heading() const override { return compass; }

    DeviceLocation position{.latitude = 52.52, .longitude = 13.405, .horizontalAccuracy = 3};
    double compass = 0;
    LocationServiceStatus statusOnceStarted = LocationServiceStatus::Running;
    int starts = 0;

private:
    FakeLoop& loop_;
};

}  // namespace Vantle::Testing
