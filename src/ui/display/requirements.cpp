/*
 * Decides at start whether a part of the interface is shown. Platform and client are checked once,
 * while the role is checked again whenever the user's own roles change.
 */
#include "ui/display/requirements.h"

#include <algorithm>

#include "engine/scene_object.h"
#include "net/network_connection_manager.h"
#include "platform/ports.h"
#include "users/user_manager.h"

namespace Vantle::UI {

void RequirePlatform::WhenStarted() {
    const DeviceInfo& device = ports().device.info();
    // In the editor, Always and Never decide alone; otherwise the platform does. With platform
    // Android and inverse set, an Android device gives true != true, so the object is hidden.
    const bool shown = device.isEditor() && showInEditor != ShowInEditor::IfMatch
                           ? showInEditor == ShowInEditor::Always
                           : (device.platform == platform) != inverse;
    if (!shown) object().setActive(false);
}

void RequireRole::WhenStarted() {
    Users::UserManager& users = *Users::UserManager::instance;
    // The event reports only later changes, so the present roles are applied first.
    SetVisibility(users.user()->roles.items);
    users.OnOwnRolesChanged.Add(
        *this, [this](const auto& /*user*/, const auto& newRoles) { SetVisibility(newRoles); });
}

void RequireRole::SetVisibility(const std::vector<std::string>& roles) {
    object().SetChildrenActive(std::ranges::find(roles, role) != roles.end());
}

void RequireClient::WhenStarted() {
    object().SetChildrenActive(Networking::NetworkConnectionManager::instance->clientConfig->client() ==
                               client);
}

}  // namespace Vantle::UI
