#include "location/location_service_manager.h"

#include "app/settings_manager.h"
#include "engine/log.h"
#include "location/gps_location_tracker.h"

namespace Vantle::Locations::Service {
namespace {

void Log(const std::string& line) {
    EngineLog::Info("Vantle -> LocationServiceManager." + line);
}

}  // namespace

void LocationServiceManager::WhenStarted() {
    backgroundService = LocationServiceFactory::GetService(ports(), serviceKind);
}

void LocationServiceManager::StartLocationServices(const std::shared_ptr<Users::User>& user) {
    Log("StartLocationServices");
    StartBackgroundLocationService(user);
    if (providerStarted_) return;
    Log("StartLocationServices Starting location provider");
    if (PositionProvider::instance) PositionProvider::instance->provider().Start();
    GpsLocationTracker::instance->StartTracking();
    providerStarted_ = true;
}

void LocationServiceManager::StartBackgroundLocationService(const std::shared_ptr<Users::User>& user) {
    if (!App::SettingsManager::instance->settings.state.spotsNearbyNotificationsEnabled) return;
    if (!user || !backgroundService || backgroundService->started) return;
    Log("StartBackgroundLocationService");
    backgroundService->StartService(user);
}

void LocationServiceManager::StopBackgroundLocationService() {
    if (!backgroundService || !backgroundService->started) return;
    Log("StopBackgroundLocationService");
    backgroundService->StopService();
}

bool LocationServiceManager::HasLocationAuthorization() const {
    return backgroundService && backgroundService->HasLocationAuthorization();
}

void LocationServiceManager::RequestLocationAuthorization() {
    if (!backgroundService) return;
    Log("RequestLocationAuthorization");
    backgroundService->RequestLocationAuthorization();
}

void LocationServiceManager::RequestNotificationAuthorization() {
    if (!backgroundService) return;
    Log("RequestNotificationAuthorization");
    backgroundService->RequestNotificationAuthorization();
}

}  // namespace Vantle::Locations::Service
