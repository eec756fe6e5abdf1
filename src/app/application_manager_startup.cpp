/*
 * Decides at launch whether the user is onboarded, has a social sign-in checked or resumes a
 * session, and then brings up the services. The paths meet in RunApp, which waits for a login
 * unless there is one already. A login leads to the version check, and only a version that is not
 * refused gets its services and OnApplicationStart. Connecting comes last on the way in, after the
 * flags and listeners that the login depends on are set.
 */
#include <fmt/format.h>

#include "app/application_manager.h"
#include "app/notification_manager.h"
#include "app/settings_manager.h"
#include "engine/scene.h"
#include "location/location_service_manager.h"
#include "net/network_connection_manager.h"
#include "platform/ports.h"
#include "platform/text.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/hud/splash_screen.h"
#include "upload/upload_spooler.h"
#include "users/user_manager.h"
#include "util/native_device_orientation.h"
#include "util/remote_logger.h"

namespace Vantle::App {

void ApplicationManager::WhenStarted() {
    Benchmark("Start");
    // Without these two managers nothing else starts: no settings are loaded and no connection is
    // made.
    if (!network() || !userManager()) {
        EngineLog::Info("ApplicationManager: Running in testing mode.");
        return;
    }
    network()->OnConnected.Add(*this, [this] { Benchmark("DDP Connected"); });
    // Must come first, since the launch sequence reads the credentials from these settings.
    settingsManager()->Load();
    LaunchStartupSequence();
}

void ApplicationManager::LaunchStartupSequence() {
    Benchmark("LaunchStartupSequence");
    // Order matters: the login method counts only when there is a token. With a token and a social
    // method, the first pass goes to the check, and the second, once access is granted, falls
    // through to ResumeSession.
    if (credentials().autoLoginToken.empty()) {
        // There is no token to log in with yet, so this must be off before Connect. RunApp turns
        // it on again.
        userManager()->loginOnConnect = false;
        HideSplashScreen();
        Benchmark("Start Onboarding");
        dialogManager()->StartOnboarding();
        Connect();
    } else if (credentials().loginMethod != "password" && !socialSignInGranted) {
        CheckSocialSignIn();
    } else {
        Benchmark(fmt::format("Login method: {}, Social Sign in granted: {}", credentials().loginMethod,
                              BoolText(socialSignInGranted)));
        ResumeSession();
    }
}

void ApplicationManager::CheckSocialSignIn() {
    Benchmark("CheckSocialSignIn");
    userManager()->CheckSocialSignIn(WhileAlive(*this, [this](bool granted) {
        socialSignInGranted = granted;
        Benchmark(fmt::format("Social Signin Granted: {}", BoolText(granted)));
        // The purge has to precede the next pass, which reaches onboarding only if the token is
        // empty by then. A token left in place would lead straight back to this check.
        if (!granted) userManager()->PurgeUserData();
        LaunchStartupSequence();
    }));
}

void ApplicationManager::ResumeSession() {
    Benchmark("Resume Session");
    if (settings().state.onboardingFinished) {
        StartAR();
        RunApp();
    } else {
        Benchmark("Resume Onboarding");
        // RunApp has not run on this path, so the flag is set here, before Connect below.
        userManager()->loginOnConnect = true;
        HideSplashScreen();
        // The dialogs call StartAR and RunApp.
        dialogManager()->RequestPermissions();
    }
    Connect();
}

void ApplicationManager::Connect() {
    Benchmark("Start Network Connection");
    network()->Connect();
}

void ApplicationManager::StartAR() {
    Benchmark("Starting AR");
    startupCamera->object().setActive(false);
    arSubsystem->setActive(true);
    // The splash screen covers the switch from the start-up camera to AR for hideSplashDelay
    // seconds.
    CallAfter(hideSplashDelay, [this] {
        Benchmark("Hiding Splash Screen");
        HideSplashScreen();
    });
}

void ApplicationManager::RunApp() {
    Benchmark("RunApp");
    Users::UserManager& users = *userManager();
    users.loginOnConnect = true;
    Util::NativeDeviceOrientation::InitGyroscope(ports().gyroscope);

    // Signing out and in again leads here once more.
    users.OnLoggedIn.RemoveAll(*this);
    users.OnLoggedOut.RemoveAll(*this);
    users.OnLoggedIn.Add(*this, &ApplicationManager::OnLoggedIn);
    users.OnLoggedOut.Add(*this, &ApplicationManager::OnLoggedOut);
    // For a user who is already logged in the event has passed, so the handler is called directly.
    if (users.loggedIn) OnLoggedIn(users.user());

    if (preferLowDefinitionMode) {
        CallAfter(arActivationDelay,
                  [this] { UpdateHighDefinitionMode(settings().state.highDefinitionMode); });
    }
}

void ApplicationManager::OnLoggedIn(std::shared_ptr<Users::User> user) {
    Benchmark("Logged In");
    // One login per RunApp is enough. Without this, a later login event, such as one after a
    // reconnect, would start the services again.
    userManager()->OnLoggedIn.RemoveAll(*this);
    CheckVersion([this, user] { StartServices(user); });
}

void ApplicationManager::CheckVersion(std::function<void()> proceed) {
    Benchmark("Check App Version");
    // Only an explicit "passed": false stops start-up. An error or a result without a verdict goes
    // on, so trouble on the server's side does not lock users out. A refusal leaves `proceed`
    // uncalled and shows the dialog instead.
    const auto judge = [this, proceed](const Networking::MethodCall& call) {
        const auto passed = AsBool(At(call.result, "passed"));
        if (call.error || !passed.has_value()) {
            EngineLog::Info("Error getting app version: " + (call.error ? call.error->reason : "no verdict"));
            return proceed();
        }
        minVersion = AsString(At(call.result, "minVersion"));
        Benchmark("Got Minimum App Version " + minVersion.value_or(""));
        if (*passed) return proceed();
        HideSplashScreen();
        dialogManager()->ShowDialog("incompatibleVersion");
    };
    // A plain call is forgotten when the link closes normally, and start-up would wait for it for ever.
    network()->CallReliable(WhileAlive(*this, judge), /*requireLogin=*/false, "application:checkVersion",
                            {signature()});
}

void ApplicationManager::StartServices(std::shared_ptr<Users::User> user) {
    Benchmark("Start Location Services");
    locationServiceManager()->StartLocationServices(user);
    Benchmark("Initialize Notification Manager");
    notificationManager()->Initialize(user);
    Benchmark("Start Upload Spooler");
    uploadSpooler()->StartSpooling();

    const std::string seconds = NumberText(static_cast<float>(scene().realSeconds()));
    EngineLog::Info("Vantle -> Total Startup Time " + seconds);
    remoteLogger()->Log("Startup Time", {{"Startup_Time", seconds}});
    // Comes last, so that listeners find the services started.
    OnApplicationStart.Raise();
}

void ApplicationManager::HideSplashScreen() {
    // Several paths lead here, and the splash screen may not exist.
    if (splashScreen()) splashScreen()->Hide();
}

}  // namespace Vantle::App
