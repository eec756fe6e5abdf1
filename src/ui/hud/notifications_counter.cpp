/*
 * Mirrors the manager's count on a badge. It subscribes first and then applies the current count
 * itself, so that the badge is right before any change is reported.
 */
#include "ui/hud/notifications_counter.h"

#include "app/notification_manager.h"

namespace Vantle::UI {

void NotificationsCounter::WhenStarted() {
    notificationsManager = App::NotificationManager::instance;
    notificationsManager->OnUnreadCountChanged.Add(*this, &NotificationsCounter::OnUnreadCountChanged);
    OnUnreadCountChanged(notificationsManager->activeCount());
}

void NotificationsCounter::OnUnreadCountChanged(int unreadCount) {
    count = unreadCount;
    if (!counter || !counterNumber) return;
    counterNumber->setText(std::to_string(count));
    // Nothing unread hides the badge.
    counter->setActive(count != 0);
}

}  // namespace Vantle::UI
