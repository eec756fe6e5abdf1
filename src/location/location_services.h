#pragma once

#include <string>

#include "location/background_location_service.h"
#include "platform/android_activity.h"
#include "platform/placement/location.h"

namespace Vantle::Locations::Service {

// Hands the work to the app's native Android activity.
class AndroidLocationService : public BackgroundLocationService {
public:
    explicit AndroidLocationService(Ports& ports);

    bool HasLocationAuthorization() const override;
    void RequestLocationAuthorization() override;
    void RequestNotificationAuthorization() override;
    void StartService(const std::shared_ptr<Users::User>& user) override;
    void StopService() override;
    void SetLayers(const Layers::LayerReferenceSet& layers) override;

private:
    Ports& ports_;
    AndroidActivity* activityObj = nullptr;
};

// iOS has no native service: this one only keeps the flag.
class IosLocationService : public BackgroundLocationService {
public:
    bool HasLocationAuthorization() const override { return false; }
    void RequestLocationAuthorization() override {}
    void RequestNotificationAuthorization() override {}
    void StartService(const std::shared_ptr<Users::User>& user) override;
    void StopService() override;
    void SetLayers(const Layers::LayerReferenceSet& layers) override;
};

// For devices without the native service: tells the server of every retrieval move itself.
class StubLocationService : public BackgroundLocationService, public Tracked {
public:
    explicit StubLocationService(Ports& ports) : ports_(ports) {}

    bool HasLocationAuthorization() const override { return true; }
    void RequestLocationAuthorization() override;
    void RequestNotificationAuthorization() override;
    void StartService(const std::shared_ptr<Users::User>& user) override;
    void StopService() override;
    void SetLayers(const Layers::LayerReferenceSet& layers) override;

private:
    void SendServerRequest();

    Ports& ports_;
    std::shared_ptr<Users::User> user_;
};

}  // namespace Vantle::Locations::Service
