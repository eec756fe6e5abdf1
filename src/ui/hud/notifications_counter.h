/*
 * Declares a badge that follows a count reported by the notification manager.
 */
#pragma once

#include "engine/scene_object.h"
#include "engine/widgets.h"

namespace Vantle::App {
// Enough for the handle below; the source file includes the full type.
class NotificationManager;
}

namespace Vantle::UI {

// The badge on the notifications button.
class NotificationsCounter : public Component {
public:
    Handle<App::NotificationManager> notificationsManager;
    Handle<SceneObject> counter;
    Handle<TextWidget> counterNumber;
    // Updated even when the widgets are not set.
    int count = 0;

private:
    void WhenStarted() override;
    void OnUnreadCountChanged(int unreadCount);
};

}  // namespace Vantle::UI
