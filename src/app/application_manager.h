/*
 * Joins start-up, access to the other managers and the display mode in a single component, reached
 * through `instance`. Start-up leads from WhenStarted through LaunchStartupSequence to RunApp,
 * then with a logged-in user through CheckVersion to StartServices, which raises
 * OnApplicationStart. The managers are only declared here, so code that uses what the accessors
 * return must include their headers.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/camera.h"
#include "engine/component.h"
#include "engine/json.h"

namespace Vantle::inline Platform {
class PlacementManager;
}
namespace Vantle::Locations::Service {
class LocationServiceManager;
}
namespace Vantle::Networking {
class NetworkConnectionManager;
class UploadSpooler;
}  // namespace Vantle::Networking
namespace Vantle::UI {
class DialogManager;
class SplashScreen;
}  // namespace Vantle::UI
namespace Vantle::Users {
class User;
class UserManager;
}  // namespace Vantle::Users
namespace Vantle::Util {
class RemoteLogger;
}

namespace Vantle::App {

class NotificationManager;
class SettingsManager;
struct LoginCredentials;
struct VantleSettings;

// Leads the app from launch to its running services, relays pause and resume, and sets the display mode.
class ApplicationManager : public Component {
public:
    // Empty until WhenWoken has run.
    static inline Handle<ApplicationManager> instance;

    static constexpr int FrameRateSD = 30;
    static constexpr int FrameRateHd = 60;
    // A screen with fewer rows always keeps its resolution.
    static constexpr int MinScreenHeightForLowDefinition = 1000;

    bool runningOnAndroid() const;
    bool runningOniOS() const;
    // Whatever is not Android counts as iOS, so a device that is neither also reports "ios" in its
    // signature.
    std::string operatingSystem() const { return runningOnAndroid() ? "android" : "ios"; }
    std::string identifier() const;
    std::string version() const;
    std::string buildNumber() const { return "2740"; }
    Json signature() const;

    static Handle<Networking::NetworkConnectionManager> network();
    static Handle<SettingsManager> settingsManager();
    static VantleSettings& settings();
    static LoginCredentials& credentials();
    static Handle<Users::UserManager> userManager();
    static Handle<UI::DialogManager> dialogManager();
    static Handle<UI::SplashScreen> splashScreen();
    static Handle<Locations::Service::LocationServiceManager> locationServiceManager();
    static Handle<NotificationManager> notificationManager();
    static Handle<Util::RemoteLogger> remoteLogger();
    static Handle<Networking::UploadSpooler> uploadSpooler();
    static Handle<PlacementManager> placementManager();

    // Runs a second time after CheckSocialSignIn has its answer, so its steps must bear
    // repetition.
    void LaunchStartupSequence();
    void ResumeSession();
    void CheckSocialSignIn();
    // Needs both startupCamera and arSubsystem to be set.
    void StartAR();
    void RunApp();
    void Connect();
    // Calls `proceed` unless the server refuses this version.
    void CheckVersion(std::function<void()> proceed);
    void StartServices(std::shared_ptr<Users::User> user);

    // Stores the mode and applies it.
    void SetHighDefinitionMode(bool enabled);
    // Applies a mode without storing it, so the user's own choice survives a temporary switch.
    void UpdateHighDefinitionMode(bool enabled);
    void SetFrameRate(int framesPerSecond);
    void SetResolution(bool isHighDefinition);

    // From the app's native Android side.
    void OnNativePause(bool paused) { OnAppPause.Raise(paused); }
    void Benchmark(std::string_view caption);

    // Raised as the last step of StartServices. Signing out and in again can raise it once more,
    // so a listener that wants it once must remove itself.
    Event<> OnApplicationStart;
    // Raised by the engine's pause and by OnNativePause alike, without a check for repeats, so a
    // listener may hear the same state twice.
    Event<bool /*paused*/> OnAppPause;

    Handle<SceneObject> arSubsystem;
    Handle<Camera> startupCamera;
    // Counted from StartAR.
    float hideSplashDelay = 1;    // seconds
    // Counted from RunApp, and used only with preferLowDefinitionMode.
    float arActivationDelay = 2;  // seconds
    std::string platform = "qt";
    // When false, RunApp does not apply the stored display mode.
    bool preferLowDefinitionMode = true;
    bool allowHighFPS = false;
    bool preferVantleRadar = false;
    bool runBenchmark = false;

    // Filled whether the version passed or not, and left as it was when the check fails or brings
    // no verdict.
    std::optional<std::string> minVersion;  // as the server last reported it
    int nativeScreenWidth = 0, nativeScreenHeight = 0;
    // Starts out false on each launch, so a login method other than "password" is checked again
    // every time.
    bool socialSignInGranted = false;
    float lastTime = 0, totalTime = 0;  // the benchmark's clock, in seconds

private:
    void WhenWoken() override;
    void WhenStarted() override;
    void WhenPaused(bool paused) override { OnAppPause.Raise(paused); }
    void HideSplashScreen();
    void OnLoggedIn(std::shared_ptr<Users::User> user);
    // Goes to high definition without touching the stored mode. RunApp subscribes it.
    void OnLoggedOut(const std::shared_ptr<Users::User>&) { UpdateHighDefinitionMode(true); }
};

}  // namespace Vantle::App
