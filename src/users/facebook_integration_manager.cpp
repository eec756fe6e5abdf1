/*
 * Brings the Facebook SDK up on waking and again on each return to the foreground. Both paths go
 * through Initialize, so a start that failed is tried again the next time the app resumes.
 */
#include "users/facebook_integration_manager.h"

#include "app/application_manager.h"
#include "engine/log.h"
#include "platform/device.h"
#include "platform/facebook_sdk.h"
#include "platform/ports.h"

namespace Vantle::Authentication {

void FacebookIntegrationManager::WhenWoken() {
    instance = this;
    Initialize();
}

void FacebookIntegrationManager::WhenStarted() {
    App::ApplicationManager::instance->OnAppPause.Add(*this, &FacebookIntegrationManager::OnAppPause);
}

void FacebookIntegrationManager::Initialize() {
    if (ports().facebook.initialized()) return Activate();
    ports().facebook.Initialize(WhileAlive(*this, [this] { OnFacebookInit(); }));
}

void FacebookIntegrationManager::OnFacebookInit() {
    // The completion carries no result, so success is read from the SDK itself.
    if (!ports().facebook.initialized())
        return EngineLog::Info("Vantle -> Failed to Initialize Facebook SDK");
    Activate();
}

void FacebookIntegrationManager::Activate() {
    const DeviceInfo& device = ports().device.info();
    // On other devices, the editor among them, the SDK is initialised but no activation is
    // reported.
    if (device.isAndroid() || device.isIPhone()) ports().facebook.ActivateApp();
}

void FacebookIntegrationManager::OnAppPause(bool paused) {
    if (!paused) Initialize();
}

}  // namespace Vantle::Authentication
