#pragma once

#include <memory>
#include <string>

#include "engine/component.h"
#include "util/logging.h"

namespace Vantle::inline Platform {
struct PushNotification;
}

namespace Vantle::Users {
class User;
}

namespace Vantle::App {

// Connects the app to the push service and keeps the user's notification switches.
class NotificationManager : public Component, public Util::ILoggable {
public:
    static inline Handle<NotificationManager> instance;

    static constexpr auto SPOTS_NEARBY = "spotsNearby";
    static constexpr auto SERVER_PUSH_NOTIFICATIONS = "serverPushNotifications";

    void Initialize(const std::shared_ptr<Users::User>& user);

    // Both as the notifications page reports them.
    int activeCount() const { return _activeCount; }
    void setActiveCount(int count);
    int unreadCount() const { return _unreadCount; }
    void setUnreadCount(int count);
    void SetBadge(int count);

    // Asks for the permission that the group needs, and switches the group on once it is granted.
    void EnableNotifications(const std::string& group);
    void DisableNotifications(const std::string& group);
    void SetAllUserNotifications(bool enabled);
    void SetServerMuteState(bool muted);

    void OnNotificationGranted(const std::string& status);
    void OnSpotsNearByNotificationGranted(const std::string& status);

    Event<int> OnActiveCountChanged, OnUnreadCountChanged;
    Event<const std::string&> OnPushRegistrationIdReceived;

private:
    void WhenWoken() override { instance = this; }
    void WhenStarted() override;
    void OnSendRegistrationId(const std::string& provider, const std::string& registrationId);
    void OnPushRegistrationFailed(const std::string& error);
    void OnNotificationClicked(const PushNotification& notification);

    int _activeCount = 0;
    int _unreadCount = 0;
};

}  // namespace Vantle::App
