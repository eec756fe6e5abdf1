/*
 * Connects push service events to the app and keeps the notification switches in step with the
 * permissions and the background service behind them. The switches live in the settings state, so
 * a change to them is followed by a Save. EnableNotifications adds a handler to an event of the
 * location proxy and makes the request; the handler then removes itself, sets the switches and
 * starts what they stand for. The push client is initialized only while the server push switch is
 * on, and the token it delivers goes on to the server.
 */
#include "app/notification_manager.h"

#include <fmt/format.h>

#include "app/application_manager.h"
#include "app/settings_manager.h"
#include "location/location_service_manager.h"
#include "location/location_service_proxy.h"
#include "net/network_connection_manager.h"
#include "platform/device.h"
#include "platform/ports.h"
#include "platform/push_client.h"
#include "platform/text.h"
#include "ui/user_interface_manager.h"
#include "users/user_manager.h"
#include "util/redaction.h"

namespace Vantle::App {
namespace {

using Locations::Service::LocationServiceManager;
using Networking::NetworkConnectionManager;

// Gives a reference to the live settings, so an assignment through it changes memory only and
// lasts beyond this run only after Save.
VantleSettingsState& Switches() {
    return SettingsManager::instance->settings.state;
}

}  // namespace

// Initialize reports no more than whether the client started. The registration, its failure and
// the later messages come through these events.
void NotificationManager::WhenStarted() {
    PushClient& push = ports().push;
    push.OnInitialized.Add(*this, [this] { Log("OnInitialized", "NotificationManager initalized"); });
    push.OnRegistered.Add(*this, &NotificationManager::OnSendRegistrationId);
    push.OnRegistrationFailed.Add(*this, &NotificationManager::OnPushRegistrationFailed);
    push.OnReceived.Add(*this, [this](const std::vector<PushNotification>& notifications) {
        Log("OnNotificationsReceived", fmt::format("Received: {}", notifications.size()));
    });
    push.OnClicked.Add(*this, &NotificationManager::OnNotificationClicked);
}

// With the switch off this returns before the push client is touched, so whoever turns the switch
// on has to call it again, as OnNotificationGranted does. A failed start is only logged; SetBadge
// checks for itself whether the client is ready.
void NotificationManager::Initialize(const std::shared_ptr<Users::User>& /*user*/) {
    Log("Initialize");
    if (!Switches().serverPushNotificationsEnabled) return;
    if (!ports().push.Initialize()) LogWarning("Initialize", "Notification Manager could not be initialized");
    SetBadge(_unreadCount);
}

// Listeners hear of the count before the badge changes. There is no comparison with the old value,
// so setting the same count raises the event again.
void NotificationManager::setActiveCount(int count) {
    _activeCount = count;
    OnActiveCountChanged.Raise(count);
    SetBadge(count);
}

// Leaves the badge alone; the stored number reaches it when Initialize runs.
void NotificationManager::setUnreadCount(int count) {
    _unreadCount = count;
    OnUnreadCountChanged.Raise(count);
}

// A count that arrives while the switch is off or the client is not initialized is logged and
// dropped, not kept for later.
void NotificationManager::SetBadge(int count) {
    Log("SetBadge", std::to_string(count));
    if (Switches().serverPushNotificationsEnabled && ports().push.initialized()) ports().push.SetBadge(count);
}

void NotificationManager::OnSendRegistrationId(const std::string& provider,
                                               const std::string& registrationId) {
    Log("OnSendRegistrationId", provider);
    // "APNS" is the one provider whose type is not simply its name in lower case: it becomes
    // "apn", whereas "FCM" would become "fcm".
    const Json token = {{"type", provider == "APNS" ? "apn" : AsciiLowerCase(provider)},
                        {"token", registrationId},
                        {"app", ApplicationManager::instance->identifier()}};
    const auto adding = NetworkConnectionManager::instance->Call("notifications:addPushToken", {token});
    // A refusal by the server is logged and nothing more; the token is not sent again from here.
    adding->OnResult.Add(*this, [this](const Networking::MethodCall& call) {
        if (call.error)
            LogError("OnSendRegistrationId", "Error sending Registration ID: " + call.error->reason);
    });
    // Raised without waiting for the server, so listeners get the id even when the call above
    // fails later.
    OnPushRegistrationIdReceived.Raise(registrationId);
}

void NotificationManager::OnPushRegistrationFailed(const std::string& error) {
    LogError("OnPushRegistrationFailed", "Push registration failed");
    LogError(error);
}

// Gathers keys and values for the log and picks out "_id" on the way. Only a notification that
// carries an "_id" opens the notifications view; a click on another one is just logged.
void NotificationManager::OnNotificationClicked(const PushNotification& notification) {
    std::vector<std::string> keys, values;
    std::optional<std::string> id;
    for (const auto& [key, value] : notification.userData) {
        keys.push_back(key);
        values.push_back(value);
        if (key == "_id") id = value;
    }
    Log("OnNotificationClicked", notification.text + " clicked");
    Log("OnNotificationClicked", "Keys: " + Join(keys, ","));
    Log("OnNotificationClicked", "Values: " + Util::WithoutSecrets(Join(values, ",")));
    if (id) UI::UserInterfaceManager::instance->ToggleNotifications(id);
}

// The group picks the handler, and the device picks the permission. On an iPhone or in the editor
// both groups need the notification permission. On Android nearby spots need the location
// permission and other groups need no request here. On other devices nothing happens. A group that
// is not SPOTS_NEARBY is handled as server push, while DisableNotifications ignores names it does
// not know.
void NotificationManager::EnableNotifications(const std::string& group) {
    Log("EnableNotifications", "Group: " + group);
    const bool spotsNearby = group == SPOTS_NEARBY;
    // Chosen once, so that the removal and the addition below name the same handler.
    const auto granted = spotsNearby ? &NotificationManager::OnSpotsNearByNotificationGranted
                                     : &NotificationManager::OnNotificationGranted;
    const auto awaitGrant = [&](LocationServiceProxy::StatusEvent& event) {
        // It is still listening if the last request was refused.
        event.Remove(*this, granted);
        event.Add(*this, granted);
    };

    const DeviceInfo& device = ports().device.info();
    if (device.isIPhone() || device.isEditor()) {
        // The handler is added before the request is made, so that an answer given during the
        // request is not missed.
        awaitGrant(LocationServiceProxy::instance->OnNotificationGranted);
        LocationServiceManager::instance->RequestNotificationAuthorization();
    } else if (device.isAndroid() && spotsNearby) {
        awaitGrant(LocationServiceProxy::instance->OnLocationGranted);
        LocationServiceManager::instance->RequestLocationAuthorization();
    } else if (device.isAndroid()) {
        // Called directly, so the switches are on and saved before EnableNotifications returns.
        OnNotificationGranted("granted");
    }
}

// The status is only logged. The call itself counts as the grant, whatever the text says.
void NotificationManager::OnNotificationGranted(const std::string& status) {
    Log("OnNotificationGranted", "Status: " + status);
    LocationServiceProxy::instance->OnNotificationGranted.Remove(*this,
                                                                 &NotificationManager::OnNotificationGranted);
    Switches().backgroundNotificationsEnabled = true;
    Switches().serverPushNotificationsEnabled = true;
    SettingsManager::instance->Save();
    // Has to follow the switch set above, because Initialize returns early while server push is
    // off.
    Initialize(Users::UserManager::instance->user());
}

void NotificationManager::OnSpotsNearByNotificationGranted(const std::string& status) {
    Log("OnSpotsNearByNotificationGranted", "Status: " + status);
    LocationServiceProxy& proxy = *LocationServiceProxy::instance;
    // The handler may wait on either event, depending on the device, so it is taken off both.
    proxy.OnNotificationGranted.Remove(*this, &NotificationManager::OnSpotsNearByNotificationGranted);
    proxy.OnLocationGranted.Remove(*this, &NotificationManager::OnSpotsNearByNotificationGranted);
    Switches().backgroundNotificationsEnabled = true;
    Switches().spotsNearbyNotificationsEnabled = true;
    SettingsManager::instance->Save();
    LocationServiceManager::instance->StartBackgroundLocationService(Users::UserManager::instance->user());
}

// The shared background switch stays as it is, since the other group may still need it. An unknown
// group changes nothing.
void NotificationManager::DisableNotifications(const std::string& group) {
    Log("DisableNotifications", "Group: " + group);
    if (group == SPOTS_NEARBY) {
        Switches().spotsNearbyNotificationsEnabled = false;
        SettingsManager::instance->Save();
        LocationServiceManager::instance->StopBackgroundLocationService();
    } else if (group == SERVER_PUSH_NOTIFICATIONS) {
        Switches().serverPushNotificationsEnabled = false;
        SettingsManager::instance->Save();
    }
}

// Writes the switches directly, without asking for a permission. The switch for nearby spots
// follows only where the app prefers its own radar.
void NotificationManager::SetAllUserNotifications(bool enabled) {
    Log("SetAllUserNotifications", fmt::format("Enabled: {}", BoolText(enabled)));
    Switches().backgroundNotificationsEnabled = enabled;
    Switches().serverPushNotificationsEnabled = enabled;
    if (ApplicationManager::instance->preferVantleRadar) Switches().spotsNearbyNotificationsEnabled = enabled;
    SettingsManager::instance->Save();
    // The server keeps the opposite value: enabled = true is sent as muted = false.
    SetServerMuteState(!enabled);
}

void NotificationManager::SetServerMuteState(bool muted) {
    Log("SetServerMuteState", fmt::format("Muted: {}", BoolText(muted)));
    const Json state = {{"muted", muted}};
    NetworkConnectionManager::instance->Call("notifications:setMuteState", {state});
}

}  // namespace Vantle::App
