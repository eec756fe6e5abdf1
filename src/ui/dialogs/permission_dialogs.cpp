/*
 * Runs the permission dialogs, each of which asks, waits for the answer and then leads on.
 * Location and camera share a base that reads the permission itself after the prompt and, apart
 * from a skip on iOS, goes on only once it is granted. The microphone dialog goes on after either
 * answer. The background location and notification dialogs hear theirs through
 * LocationServiceProxy events, and their answered_ flag lets one answer through each time they are
 * enabled. The big button is off while a question is pending.
 */
#include "ui/dialogs/permission_dialogs.h"

#include <utility>

#include "app/application_manager.h"
#include "app/notification_manager.h"
#include "app/permissions_manager.h"
#include "engine/log.h"
#include "location/location_service_manager.h"
#include "location/location_service_proxy.h"
#include "platform/permissions.h"
#include "platform/ports.h"
#include "ui/dialogs/dialog_manager.h"

namespace Vantle::UI {

using App::ApplicationManager;
using App::NotificationManager;
using Locations::Service::LocationServiceManager;

bool RequiredPermissionsDialog::granted() const {
    return ports().permissions.Granted(permission_);
}

void RequiredPermissionsDialog::WhenEnabled() {
    buttons->ToggleButtonActive(true);
    // A permission granted earlier passes the dialog without a press. With location and camera
    // both granted, the microphone dialog is the first that waits for the user.
    if (granted()) GoOn();
}

void RequiredPermissionsDialog::OnConfirm() {
    buttons->ToggleButtonActive(false);
    // The permission may have been granted since the dialog opened, for example in the system
    // settings.
    if (granted()) return GoOn();
    ports().permissions.Request(permission_);
    // App time stands still while the prompt is up, so this second ends after the answer.
    CallAfter(1, [this] {
        // Reads the state afresh, as the request hands back no answer here. After a refusal the
        // button comes on again, so the user can make another try.
        if (granted()) return GoOn();
        buttons->ErrorMessage("This permission is required.");
        buttons->ToggleButtonActive(true);
    });
}

LocationPermissionsDialog::LocationPermissionsDialog()
    : RequiredPermissionsDialog(FINE_LOCATION_PERMISSION) {}

void LocationPermissionsDialog::WhenEnabled() {
    Log("Vantle -> LocationPermissionsDialog");
    RequiredPermissionsDialog::WhenEnabled();
}

void LocationPermissionsDialog::OnConfirm() {
    EngineLog::Info("Vantle -> LocationPermissionsDialog.RequestPermissions Android FINE_LOCATION");
    RequiredPermissionsDialog::OnConfirm();
}

void LocationPermissionsDialog::OnSkip() {
    // On iOS this goes on to the camera without the location permission. Elsewhere the press does
    // nothing.
    if (!ApplicationManager::instance->runningOniOS()) return;
    buttons->ToggleButtonActive(false);
    GoOn();
}

void LocationPermissionsDialog::GoOn() {
    dialogManager().ShowDialog("cameraPermissions");
}

CameraPermissionsDialog::CameraPermissionsDialog() : RequiredPermissionsDialog(CAMERA_PERMISSION) {}

void CameraPermissionsDialog::WhenEnabled() {
    Log("Vantle -> CameraPermissionsDialog");
    RequiredPermissionsDialog::WhenEnabled();
}

void CameraPermissionsDialog::GoOn() {
    // The camera is granted by now, since the base calls GoOn only after checking the permission.
    ApplicationManager::instance->StartAR();
    dialogManager().ShowDialog("microphonePermissions");
}

void MicrophonePermissionsDialog::WhenEnabled() {
    Log("Vantle -> MicrophonePermissionsDialog");
    buttons->ToggleButtonActive(true);
}

void MicrophonePermissionsDialog::OnConfirm() {
    buttons->ToggleButtonActive(false);
    // The answer itself is dropped, so refusing the microphone does not hold the user back.
    App::PermissionsManager::instance->RequestMicrophoneAccess(WhileAlive(*this, [this](bool) {
        if (!activeAndEnabled()) return;  // the server signed the user out meanwhile
        if (ApplicationManager::instance->preferVantleRadar) {
            dialogManager().ShowDialog("backgroundLocationPermissions");
        } else {
            dialogManager().CheckUsername();
        }
    }));
}

void BackgroundLocationPermissionsDialog::WhenStarted() {
    Log("Vantle -> BackgroundLocationPermissionsDialog");
}

void BackgroundLocationPermissionsDialog::WhenEnabled() {
    // The dialog may be shown again, and an answer from the last time must not block this one.
    answered_ = false;
    buttons->ToggleButtonActive(true);
    if (ApplicationManager::instance->runningOnAndroid() &&
        LocationServiceManager::instance->HasLocationAuthorization()) {
        // It stays on screen for a moment longer, but there is nothing left to ask.
        answered_ = true;
        // This path returns before the handlers are added. With answered_ already set, a press on
        // skip in the meantime cannot check the username a second time.
        buttons->ToggleButtonActive(false);
        return dialogManager().CheckUsername();
    }
    LocationServiceProxy::instance->OnLocationGranted.Add(*this,
                                                          [this](const std::string&) { Answer(true); });
    LocationServiceProxy::instance->OnLocationDenied.Add(*this,
                                                         [this](const std::string&) { Answer(false); });
}

void BackgroundLocationPermissionsDialog::WhenDisabled() {
    // Without a proxy there is nothing to unsubscribe from.
    if (!LocationServiceProxy::instance) return;
    LocationServiceProxy::instance->OnLocationGranted.RemoveAll(*this);
    LocationServiceProxy::instance->OnLocationDenied.RemoveAll(*this);
}

void BackgroundLocationPermissionsDialog::OnConfirm() {
    buttons->ToggleButtonActive(false);
    LocationServiceManager::instance->RequestLocationAuthorization();
}

void BackgroundLocationPermissionsDialog::OnSkip() {
    Answer(false);
}

void BackgroundLocationPermissionsDialog::Answer(bool granted) {
    // One answer only: switching the notifications on may ask for the permission again.
    if (std::exchange(answered_, true)) return;
    // Called directly to drop both handlers before the notifications change. It runs again when
    // the dialog is switched off and then finds nothing to remove.
    WhenDisabled();
    buttons->ToggleButtonActive(false);
    if (granted) {
        NotificationManager::instance->SetAllUserNotifications(true);
    } else {
        // A refusal here switches off this one kind, while a refusal in the notification dialog
        // switches off all of them.
        NotificationManager::instance->DisableNotifications(NotificationManager::SPOTS_NEARBY);
    }
    dialogManager().CheckUsername();
}

void NotificationPermissionsDialog::WhenStarted() {
    Log("Start");
}

void NotificationPermissionsDialog::WhenEnabled() {
    answered_ = false;
    buttons->ToggleButtonActive(true);
    LocationServiceProxy::instance->OnNotificationGranted.Add(*this,
                                                              [this](const std::string&) { Answer(true); });
    LocationServiceProxy::instance->OnNotificationDenied.Add(*this,
                                                             [this](const std::string&) { Answer(false); });
}

void NotificationPermissionsDialog::WhenDisabled() {
    Log("OnDisable");
    if (!LocationServiceProxy::instance) return;
    LocationServiceProxy::instance->OnNotificationGranted.RemoveAll(*this);
    LocationServiceProxy::instance->OnNotificationDenied.RemoveAll(*this);
}

void NotificationPermissionsDialog::OnConfirm() {
    buttons->ToggleButtonActive(false);
    LocationServiceManager::instance->RequestNotificationAuthorization();
}

void NotificationPermissionsDialog::OnSkip() {
    Answer(false);
}

void NotificationPermissionsDialog::Answer(bool granted) {
    // The handlers stay in place until WhenDisabled, so this flag alone holds off a late second
    // answer.
    if (std::exchange(answered_, true)) return;
    buttons->ToggleButtonActive(false);
    // A skip arrives as false and therefore turns all user notifications off.
    NotificationManager::instance->SetAllUserNotifications(granted);
    dialogManager().CheckUsername();
}

}  // namespace Vantle::UI
