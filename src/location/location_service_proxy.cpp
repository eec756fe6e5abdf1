#include "location/location_service_proxy.h"

#include <fmt/format.h>

#include "engine/log.h"

namespace {

constexpr auto LOCATION_GRANTED = "OnNativeLocationAuthorizationGranted";
constexpr auto LOCATION_DENIED = "OnNativeLocationAuthorizationDenied";
constexpr auto NOTIFICATION_GRANTED = "OnNativeNotificationAuthorizationGranted";
constexpr auto NOTIFICATION_DENIED = "OnNativeNotificationAuthorizationDenied";

}  // namespace

void LocationServiceProxy::OnNativeLocationAuthorizationGranted(const std::string& status) {
    CallByName(LOCATION_GRANTED, status);
}

void LocationServiceProxy::OnNativeLocationAuthorizationDenied(const std::string& status) {
    CallByName(LOCATION_DENIED, status);
}

void LocationServiceProxy::OnNativeNotificationAuthorizationGranted(const std::string& status) {
    CallByName(NOTIFICATION_GRANTED, status);
}

void LocationServiceProxy::OnNativeNotificationAuthorizationDenied(const std::string& status) {
    CallByName(NOTIFICATION_DENIED, status);
}

bool LocationServiceProxy::CallByName(std::string_view method, const std::string& status) {
    const std::pair<std::string_view, const StatusEvent*> events[] = {
        {LOCATION_GRANTED, &OnLocationGranted},
        {LOCATION_DENIED, &OnLocationDenied},
        {NOTIFICATION_GRANTED, &OnNotificationGranted},
        {NOTIFICATION_DENIED, &OnNotificationDenied}};
    for (const auto& [name, event] : events) {
        if (name != method) continue;
        Vantle::EngineLog::Info(fmt::format("Vantle -> LocationServiceProxy.{} {}", method, status));
        event->Raise(status);
        return true;
    }
    return false;
}
