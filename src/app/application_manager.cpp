/*
 * Gives the app one place to reach its managers, the identity it reports to the server, the
 * display mode and the benchmark log. Storing a display mode and applying it are separate steps:
 * SetHighDefinitionMode does both, UpdateHighDefinitionMode only the second. Resolutions derive
 * from the native size, which WhenWoken must have recorded first.
 */
#include "app/application_manager.h"

#include <fmt/format.h>

#include "app/notification_manager.h"
#include "app/settings_manager.h"
#include "engine/scene.h"
#include "location/location_service_manager.h"
#include "net/network_connection_manager.h"
#include "platform/device.h"
#include "platform/placement/placement_manager.h"
#include "platform/ports.h"
#include "platform/screen.h"
#include "platform/text.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/hud/splash_screen.h"
#include "upload/upload_spooler.h"
#include "users/user_manager.h"
#include "util/remote_logger.h"

namespace Vantle::App {

void ApplicationManager::WhenWoken() {
    instance = this;
    Benchmark("Wake");
    // Taken before SetResolution changes anything. Since both modes start from this size, repeated
    // switching never halves the picture twice.
    const PixelSize native = ports().screen.resolution();
    nativeScreenWidth = native.x;
    nativeScreenHeight = native.y;
}

bool ApplicationManager::runningOnAndroid() const {
    return ports().device.info().isAndroid();
}

bool ApplicationManager::runningOniOS() const {
    return ports().device.info().isIPhone();
}

std::string ApplicationManager::identifier() const {
    return ports().device.info().appIdentifier;
}

std::string ApplicationManager::version() const {
    return ports().device.info().appVersion;
}

Json ApplicationManager::signature() const {
    return {{"identifier", identifier()},
            {"version", version()},
            {"os", operatingSystem()},
            {"platform", platform}};
}

Handle<Networking::NetworkConnectionManager> ApplicationManager::network() {
    return Networking::NetworkConnectionManager::instance;
}

Handle<SettingsManager> ApplicationManager::settingsManager() {
    return SettingsManager::instance;
}

// Returns the live settings, not a copy. A change is visible to all readers at once, but callers
// must ask the settings manager to save it.
VantleSettings& ApplicationManager::settings() {
    return settingsManager()->settings;
}

LoginCredentials& ApplicationManager::credentials() {
    return settings().credentials;
}

Handle<Users::UserManager> ApplicationManager::userManager() {
    return Users::UserManager::instance;
}

Handle<UI::DialogManager> ApplicationManager::dialogManager() {
    return UI::DialogManager::instance;
}

Handle<UI::SplashScreen> ApplicationManager::splashScreen() {
    return UI::SplashScreen::instance;
}

Handle<Locations::Service::LocationServiceManager> ApplicationManager::locationServiceManager() {
    return Locations::Service::LocationServiceManager::instance;
}

Handle<NotificationManager> ApplicationManager::notificationManager() {
    return NotificationManager::instance;
}

Handle<Util::RemoteLogger> ApplicationManager::remoteLogger() {
    return Util::RemoteLogger::instance;
}

Handle<Networking::UploadSpooler> ApplicationManager::uploadSpooler() {
    return Networking::UploadSpooler::instance;
}

Handle<PlacementManager> ApplicationManager::placementManager() {
    return PlacementManager::instance;
}

void ApplicationManager::SetHighDefinitionMode(bool enabled) {
    Benchmark(fmt::format("Set High Definition Mode {}", BoolText(enabled)));
    // The value must be in the settings before Save, which would otherwise write the old mode.
    settings().state.highDefinitionMode = enabled;
    settingsManager()->Save();
    UpdateHighDefinitionMode(enabled);
}

void ApplicationManager::UpdateHighDefinitionMode(bool enabled) {
    Benchmark(fmt::format("Update High Definition Mode {}", BoolText(enabled)));
    // The higher rate needs both conditions. With allowHighFPS at its default of false, high
    // definition changes the resolution but stays at 30 frames per second.
    SetFrameRate(enabled && allowHighFPS ? FrameRateHd : FrameRateSD);
    SetResolution(enabled);
}

void ApplicationManager::SetFrameRate(int framesPerSecond) {
    Benchmark(fmt::format("Set Frame Rate to {}", framesPerSecond));
    ports().screen.setTargetFrameRate(framesPerSecond);
}

void ApplicationManager::SetResolution(bool isHighDefinition) {
    // Also returns while the native size is still zero. A screen of 1080x2400 gets 540x1200 in low
    // definition and its full size in high definition, while one with 999 rows is left alone in
    // both modes.
    if (nativeScreenHeight < MinScreenHeightForLowDefinition) return;
    const PixelSize resolution =
        PixelSize(nativeScreenWidth, nativeScreenHeight) / (isHighDefinition ? 1 : 2);
    Benchmark(fmt::format("Set Screen Resolution to {}x{}", resolution.x, resolution.y));
    ports().screen.setResolution(resolution);
}

void ApplicationManager::Benchmark(std::string_view caption) {
    if (!runBenchmark) return;
    const auto now = static_cast<float>(scene().realSeconds());
    // A lastTime of zero marks the first call, which has nothing to measure from. Calls at 2, 2.5
    // and 4 seconds give steps of 0, 0.5 and 1.5 and a total of 2, so the total counts from the
    // first call and not from launch.
    const float delta = lastTime == 0 ? 0 : now - lastTime;
    lastTime = now;
    totalTime += delta;
    EngineLog::Info(
        fmt::format("Vantle -> Benchmark {} {} / {}", caption, NumberText(delta), NumberText(totalTime)));
}

}  // namespace Vantle::App
