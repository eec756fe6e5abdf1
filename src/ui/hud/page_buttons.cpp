/*
 * Forwards clicks to the user interface manager, which has to exist by then; the feedback button
 * opens its address in the system browser instead.
 */
#include "ui/hud/page_buttons.h"

#include "platform/device.h"
#include "platform/ports.h"
#include "ui/user_interface_manager.h"

namespace Vantle::UI {

void FeedButton::OnClick() {
    UserInterfaceManager::instance->ToggleFeed();
}

void NotificationsButton::OnClick() {
    // The click has no value to give for the optional argument.
    UserInterfaceManager::instance->ToggleNotifications(std::nullopt);
}

void ChatsButton::OnClick() {
    UserInterfaceManager::instance->ShowChats();
}

void UserProfileButton::OnClick() {
    UserInterfaceManager::instance->ShowUserProfile();
}

void FeedbackButton::OnClick() {
    ports().device.OpenInSystemBrowser(url);
}

}  // namespace Vantle::UI
