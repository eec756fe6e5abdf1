#pragma once

#include "platform/placement/location_provider.h"

namespace Vantle::Locations {

class VantleARPositionProvider : public PositionProvider {
public:
    static inline Handle<VantleARPositionProvider> instance;

    using PositionProvider::PositionProvider;

    // Hooks for a provider that wants to hear of a stand-in reading. The standard one does not.
    void SetLastReading(const LocationReading&) {}
    void Reset() {}

private:
    void WhenWoken() override;
};

// Goes on serving its last reading while the device's location service is not running.
class VantleLocationProvider : public DeviceLocationProvider {
public:
    explicit VantleLocationProvider(Scene& scene);

    std::string Name() const override { return "VantleLocationProvider"; }
    std::optional<LocationReading> ReadLocation() override;
    void SetLastReading(const LocationReading& reading);
    void ForceUpdate(const LocationReading& reading) { Advance(reading); }
    void Reset();

    LocationReading lastReading;

private:
    Scene& scene_;
};

// Latitude 0, longitude 0 as of now: stands in for a position while there is none to be had.
LocationReading AsylumReading(const Scene& scene);

}  // namespace Vantle::Locations
