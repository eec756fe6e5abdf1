#include "location/location_services.h"

#include <fmt/format.h>

#include "app/settings_manager.h"
#include "engine/log.h"
#include "location/gps_location_tracker.h"
#include "location/location_service_proxy.h"
#include "net/network_connection_manager.h"
#include "platform/http.h"
#include "platform/permissions.h"
#include "platform/text.h"
#include "util/coroutine_helper.h"

namespace Vantle::Locations::Service {
namespace {

using Networking::NetworkConnectionManager;

void Log(std::string_view line) {
    EngineLog::Info(fmt::format("Vantle -> {}", line));
}

const std::string& ServerApiToken() {
    return App::SettingsManager::instance->settings.credentials.serverApiToken;
}

Routine AskForBackgroundLocation(Permissions* permissions) {
    Log("AndroidLocationService.RequestLocationAuthorization Start Sequence");
    if (!permissions->Granted(BACKGROUND_LOCATION_PERMISSION)) {
        permissions->Request(BACKGROUND_LOCATION_PERMISSION);
        // App time stands still for as long as the prompt is up.
        co_await WaitSeconds(1);
    }
    if (permissions->Granted(BACKGROUND_LOCATION_PERMISSION)) {
        LocationServiceProxy::instance->OnNativeLocationAuthorizationGranted("granted");
    } else {
        LocationServiceProxy::instance->OnNativeLocationAuthorizationDenied("denied");
    }
}

}  // namespace

std::shared_ptr<BackgroundLocationService> LocationServiceFactory::GetService(Ports& ports,
                                                                              BackgroundServiceKind kind) {
    std::shared_ptr<BackgroundLocationService> held = service.lock();
    if (held) return held;
    switch (kind) {
        case BackgroundServiceKind::Android:
            held = std::make_shared<AndroidLocationService>(ports);
            break;
        case BackgroundServiceKind::Ios:
            held = std::make_shared<IosLocationService>();
            break;
        case BackgroundServiceKind::Stub:
            held = std::make_shared<StubLocationService>(ports);
            break;
    }
    service = held;
    return held;
}

AndroidLocationService::AndroidLocationService(Ports& ports) : ports_(ports) {
    Log("AndroidLocationService.Constructor");
    try {
        ports.androidActivity.Find();
        activityObj = &ports.androidActivity;
    } catch (const std::exception& failure) {
        EngineLog::Error(failure.what());
    }
}

bool AndroidLocationService::HasLocationAuthorization() const {
    return ports_.permissions.Granted(BACKGROUND_LOCATION_PERMISSION);
}

void AndroidLocationService::RequestLocationAuthorization() {
    Log("AndroidLocationService.RequestLocationAuthorization");
    Util::CoroutineHelper::instance->StartRoutine(AskForBackgroundLocation(&ports_.permissions));
}

void AndroidLocationService::RequestNotificationAuthorization() {
    Log("AndroidLocationService.RequestNotificationAuthorization AUTO GRANT");
    LocationServiceProxy::instance->OnNativeNotificationAuthorizationGranted("granted");
}

void AndroidLocationService::StartService(const std::shared_ptr<Users::User>& user) {
    BackgroundLocationService::StartService(user);
    Log("AndroidLocationService.Start");
    if (!activityObj) return;
    const NetworkConnectionManager& network = *NetworkConnectionManager::instance;
    activityObj->Call("startLocationService",
                      {network.baseUrl, network.clientConfig->clientName(), user->userId, ServerApiToken(),
                       user->layers.notificationLayers().ids()});
}

void AndroidLocationService::StopService() {
    BackgroundLocationService::StopService();
    Log("AndroidLocationService.Stop");
    if (activityObj) activityObj->Call("stopLocationService", {});
}

void AndroidLocationService::SetLayers(const Layers::LayerReferenceSet& layers) {
    Log("AndroidLocationService.SetLayers");
    if (activityObj) activityObj->Call("setActiveLayers", {layers.notificationLayers().ids()});
}

void IosLocationService::StartService(const std::shared_ptr<Users::User>& user) {
    BackgroundLocationService::StartService(user);
    Log("IosLocationService.Start");
}

void IosLocationService::StopService() {
    BackgroundLocationService::StopService();
    Log("IosLocationService.Stop");
}

void IosLocationService::SetLayers(const Layers::LayerReferenceSet&) {
    Log("IosLocationService.SetLayers");
}

void StubLocationService::RequestLocationAuthorization() {
    LocationServiceProxy::instance->OnNativeLocationAuthorizationGranted("granted");
}

void StubLocationService::RequestNotificationAuthorization() {
    LocationServiceProxy::instance->OnNativeNotificationAuthorizationGranted("granted");
}

void StubLocationService::StartService(const std::shared_ptr<Users::User>& user) {
    BackgroundLocationService::StartService(user);
    Log("StubLocationService.StartService " + user->layers.notificationLayers().ToString());
    user_ = user;
    LocationEvent& moved = GpsLocationTracker::instance->OnBeyondRetrievalDistance;
    moved.RemoveAll(*this);
    moved.Add(*this, [this](const LocationReading&, const LocationReading&) { SendServerRequest(); });
}

void StubLocationService::StopService() {
    BackgroundLocationService::StopService();
    Log("StubLocationService.StopService ");
    GpsLocationTracker::instance->OnBeyondRetrievalDistance.RemoveAll(*this);
}

void StubLocationService::SetLayers(const Layers::LayerReferenceSet& layers) {
    Log("StubLocationService.SetLayers " + layers.ToString());
}

void StubLocationService::SendServerRequest() {
    const NetworkConnectionManager& network = *NetworkConnectionManager::instance;
    const LocationReading& position = GpsLocationTracker::instance->lastRetrievalLocation;
    const auto addressWith = [&](std::string_view token) {
        return fmt::format("{}/api/spotsNearby?client={}&user={}&token={}&lat={}&lon={}", network.baseUrl,
                           network.clientConfig->clientName(), EscapeUriComponent(user_->userId),
                           EscapeUriComponent(token), NumberText(position.latitude),
                           NumberText(position.longitude));
    };
    Log("StubLocationService.SendServerRequest " + addressWith(""));
    ports_.http.Send({.url = addressWith(ServerApiToken())}, {});
}

}  // namespace Vantle::Locations::Service
