#pragma once

#include <memory>

#include "engine/component.h"
#include "location/background_location_service.h"

namespace Vantle::Locations::Service {

// Starts the location provider, the GPS tracker and, when wanted, the background service.
class LocationServiceManager : public Component {
public:
    static inline Handle<LocationServiceManager> instance;

    void StartLocationServices(const std::shared_ptr<Users::User>& user);
    void StartBackgroundLocationService(const std::shared_ptr<Users::User>& user);
    void StopBackgroundLocationService();
    bool HasLocationAuthorization() const;
    // These two are answered by events of LocationServiceProxy.
    void RequestLocationAuthorization();
    void RequestNotificationAuthorization();

    BackgroundServiceKind serviceKind = BackgroundServiceKind::Android;
    std::shared_ptr<BackgroundLocationService> backgroundService;

private:
    void WhenWoken() override { instance = this; }
    void WhenStarted() override;
    void WhenQuitting() override { StopBackgroundLocationService(); }

    bool providerStarted_ = false;
};

}  // namespace Vantle::Locations::Service
