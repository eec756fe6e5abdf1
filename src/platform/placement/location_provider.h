#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/component.h"
#include "platform/placement/location.h"

namespace Vantle::inline Platform {

// With the current and the previous reading.
using LocationEvent = Event<const LocationReading&, const LocationReading&>;

// Reads the device's location service and compass.
class DeviceLocationProvider {
public:
    explicit DeviceLocationProvider(LocationService& service) : service_(service) {}
    virtual ~DeviceLocationProvider() = default;

    virtual std::string Name() const { return "DeviceLocationProvider"; }
    // May be called again, to wake a service that has stopped.
    void Start();
    bool started() const { return started_; }
    // Takes in a reading that is new since the last call.
    void Update();
    virtual std::optional<LocationReading> ReadLocation();

    const LocationReading& currentLocation() const { return current_; }
    const LocationReading& lastLocation() const { return last_; }
    // Degrees clockwise from north.
    double currentHeading() const { return service_.heading(); }

    LocationEvent OnLocationUpdated;

protected:
    // Makes it the current reading and announces it.
    void Advance(const LocationReading& reading);

private:
    LocationService& service_;
    LocationReading current_, last_;
    std::int64_t readTimestamp_ = 0;
    bool started_ = false;
};

// Keeps a provider in the scene and polls it.
class PositionProvider : public Component {
public:
    static inline Handle<PositionProvider> instance;

    explicit PositionProvider(std::unique_ptr<DeviceLocationProvider> provider)
        : provider_(std::move(provider)) {}

    DeviceLocationProvider& provider() const { return *provider_; }

protected:
    void WhenWoken() override { instance = this; }

private:
    void EachFrame() override { provider_->Update(); }

    std::unique_ptr<DeviceLocationProvider> provider_;
};

}  // namespace Vantle::inline Platform
