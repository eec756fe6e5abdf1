/*
 * Launches the whole application against a simulated platform and server, then checks what is on
 * screen, which calls went out and which services started. The usual course is to store a session
 * and set the server's replies, launch, let simulated time pass and only then look at the result.
 * Settings and replies have to be in place first, because the launch itself acts on them. The last
 * test adds a single ApplicationManager to a plain scene instead, to see how it behaves without
 * the rest.
 */
#include "app/application_manager.h"
#include "app/settings_manager.h"
#include "support/app_test.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/hud/splash_screen.h"
#include "users/user_manager.h"

namespace Vantle::App {
namespace {

using ::testing::IsEmpty;
using ::testing::SizeIs;

constexpr auto CHECK = "application:checkVersion";

class StartupTest : public Testing::AppTest {
protected:
    // Subscribes after Launch because it needs the application instance. A start signalled within
    // Launch itself would therefore not be counted.
    void LaunchAndCountStarts() {
        Launch();
        app().OnApplicationStart.Add(*this, [this] { ++starts; });
    }
    // Changes the file that StoreSession has just written, so the rest of the session stays as it
    // was. An Apple login needs the method in the settings, the user id and token in the protected
    // store, and a device that supports the sign-in.
    void StoreAppleSession() {
        StoreSession();
        Json settings = StoredJson("settings.json");
        settings["credentials"]["loginMethod"] = "apple";
        platform.files.Write("/data/settings.json", JsonText(settings));
        platform.protectedStore.values["auth.apple.userId"] = "appleUser";
        platform.protectedStore.values["auth.apple.accessToken"] = "appleSecret";
        platform.appleSignIn.isSupported = true;
        platform.device.facts.platform = RuntimePlatform::IPhone;
    }
    static ApplicationManager& app() { return *ApplicationManager::instance; }
    static std::string dialog() {
        // Without an active dialog this gives an empty string, which the tests compare with to say
        // that nothing is open.
        const auto active = app().dialogManager()->activeDialog;
        return active ? active->type() : "";
    }
    static bool splashShown() { return app().splashScreen()->canvas->active(); }

    int starts = 0;
};

TEST_F(StartupTest, WithoutATokenItConnectsBehindTheOnboarding) {
    StoreAppleSession();
    // The Apple credentials stay behind, so this shows that they alone do not lead to a login
    // call.
    platform.protectedStore.values.erase("credentials.autoLoginToken");
    LaunchAndCountStarts();
    Run(5);
    EXPECT_EQ(dialog(), "onboarding");
    EXPECT_FALSE(splashShown());
    EXPECT_FALSE(Shown("AR"));
    EXPECT_THAT(platform.webSockets.peers, SizeIs(1));
    EXPECT_THAT(server.Calls("login"), IsEmpty());
    EXPECT_EQ(starts, 0);
}

TEST_F(StartupTest, AStoredSessionStartsTheServicesOnceWhateverTheLinkDoes) {
    StoreSession();
    // The check is left unanswered at first, so the test can look at the state in between: the
    // splash screen is gone, but the location service has not started.
    server.Ignore(CHECK);
    LaunchAndCountStarts();
    EXPECT_TRUE(Shown("AR"));
    EXPECT_FALSE(Shown("StartupCamera"));
    EXPECT_TRUE(splashShown());
    ASSERT_TRUE(RunUntil([&] { return !server.Calls(CHECK).empty() && !splashShown(); }));
    EXPECT_EQ(JsonText(server.Calls(CHECK)[0].params),
              R"([{"identifier":"test.vantle","version":"1.20","os":"android","platform":"qt"}])");
    EXPECT_EQ(platform.location.starts, 0);

    // Without "updated" the call is sent, and answered, again on the next link.
    const Json passed = {{"minVersion", "1.0"}, {"passed", true}};
    // Answers the pending call by its own id, since the server was told to ignore it. The reply
    // set on the next line serves the repeated call after the link drops.
    server.Send({{"msg", "result"}, {"id", server.Calls(CHECK)[0].id}, {"result", passed}});
    server.Answer(CHECK, passed);
    Run(1);
    server.Drop();
    Run(20);
    // Two checks but one start: the second answer must not start the services or raise
    // OnApplicationStart again.
    EXPECT_THAT(server.Calls(CHECK), SizeIs(2));
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(platform.location.starts, 1);
    EXPECT_EQ(platform.push.initializations, 1);
    EXPECT_EQ(dialog(), "");
}

TEST_F(StartupTest, UnfinishedOnboardingGoesOnAtThePermissions) {
    StoreSession({{"onboardingFinished", false}});
    platform.permissions.granted.clear();
    LaunchAndCountStarts();
    ASSERT_TRUE(RunUntil([] { return app().userManager()->loggedIn; }));
    Run(5);
    EXPECT_EQ(dialog(), "locationPermissions");
    EXPECT_FALSE(splashShown());
    EXPECT_THAT(server.Calls(CHECK), IsEmpty());

    // Stands in for the end of the onboarding. The version check was held back until now, and the
    // start has to follow within the limit of 1.
    app().RunApp();
    EXPECT_TRUE(RunUntil([&] { return starts == 1; }, 1));
}

TEST_F(StartupTest, ASocialSignInIsCheckedBeforeAnythingConnects) {
    // The granted round comes first and the session is stored anew each time, because a revoked
    // credential removes the auto-login token.
    for (const bool granted : {true, false}) {
        StoreAppleSession();
        Restart();
        // Taken after Restart, so links from the earlier round do not count and exactly one new
        // one is expected.
        const auto sockets = platform.webSockets.peers.size();
        Run(3);
        EXPECT_TRUE(splashShown());
        EXPECT_FALSE(Shown("AR"));

        platform.appleSignIn.answerState(granted ? AppleCredentialState::Authorized
                                                 : AppleCredentialState::Revoked);
        Run(5);
        EXPECT_EQ(platform.webSockets.peers.size(), sockets + 1);
        EXPECT_EQ(app().userManager()->loggedIn, granted);
        EXPECT_EQ(dialog(), granted ? "" : "onboarding");
        EXPECT_EQ(platform.protectedStore.values.contains("credentials.autoLoginToken"), granted);
    }
}

// A server error and a malformed reply both let the start complete. Just the reply with "passed"
// set to false holds it up, and it does so with a dialog.
TEST_F(StartupTest, OnlyARefusalOfTheVersionStopsTheStart) {
    server.Refuse(CHECK, 500, "Out of order");
    LaunchSignedIn();
    EXPECT_EQ(Logged("Error getting app version: Out of order"), 1);

    server.Answer(CHECK, "nonsense");
    Restart();
    AwaitStartup();

    server.Answer(CHECK, {{"minVersion", "9.0"}, {"passed", false}});
    Restart();
    Run(30);
    EXPECT_EQ(dialog(), "incompatibleVersion");
    EXPECT_EQ(app().minVersion, "9.0");
    // Two of the three launches finish: the one with the error and the one with the nonsense
    // reply.
    EXPECT_EQ(Logged("Total Startup Time"), 2);
    EXPECT_EQ(platform.location.starts, 0);
}

// Halving rounds down, so 1081 by 2340 becomes 540 by 1170, while 720 by 960 is small enough to
// stay as it is. The high rate is 60 where the build allows it and 30 otherwise.
TEST_F(StartupTest, TheDisplayModeFollowsTheScreenAndTheBuild) {
    const struct {
        PixelSize screen, low;
        bool allowHighFPS;
        int highRate;
    } cases[] = {{{1081, 2340}, {540, 1170}, false, 30}, {{720, 960}, {720, 960}, true, 60}};
    for (const auto& c : cases) {
        platform.screen.pixels = c.screen;
        platform.screen.rendered.reset();
        config.Set("application.allowHighFPS", c.allowHighFPS);
        StoreSession();
        Restart();
        // The two runs bracket the switch to low resolution: at 1.9 it has not happened, at 2.1 it
        // has.
        Run(1.9);
        EXPECT_EQ(platform.screen.resolution(), c.screen);
        Run(0.2);
        EXPECT_EQ(platform.screen.resolution(), c.low);
        EXPECT_EQ(platform.screen.frameRate, 30);

        app().SetHighDefinitionMode(true);
        EXPECT_EQ(platform.screen.resolution(), c.screen);
        EXPECT_EQ(platform.screen.frameRate, c.highRate);
        EXPECT_EQ(StoredJson("settings.json")["state"]["highDefinitionMode"], true);
    }
}

TEST_F(StartupTest, AModeChosenRightAfterTheStartHoldsAndSigningOutRestoresFullResolution) {
    platform.screen.pixels = {1080, 2340};
    StoreSession({{"highDefinitionMode", true}});
    Launch();
    // Comes before the startup has settled the display mode. The stored high definition setting
    // must not win over it later, so the height ends at 2340 / 2 = 1170.
    app().SetHighDefinitionMode(false);
    Run(5);
    EXPECT_EQ(platform.screen.resolution().y, 1170);
    app().userManager()->Logout();
    Run(1);
    EXPECT_EQ(platform.screen.resolution().y, 2340);
}

TEST_F(StartupTest, PausesAreRelayedFromBothSides) {
    Launch();
    std::vector<bool> relayed;
    app().OnAppPause.Add(*this, [&](bool paused) { relayed.push_back(paused); });
    SetPaused(true);
    app().OnNativePause(false);
    EXPECT_EQ(relayed, (std::vector{true, false}));
}

using LoneApplicationTest = Testing::SceneTest;

TEST_F(LoneApplicationTest, StartsNothingButKeepsItsBenchmarkClock) {
    auto& app = scene->root().CreateChild("Application").Add<ApplicationManager>();
    scene->Begin();
    Step();
    EXPECT_EQ(Logged("ApplicationManager: Running in testing mode."), 1);
    EXPECT_EQ(Logged("Benchmark"), 0);

    app.runBenchmark = true;
    // The first number in the log is the time since the previous mark, the second the time since
    // the first mark. The marks fall at 0.5, 2.5 and 3.5, which gives 0 / 0 for the first and 1 /
    // 3 for the third.
    for (const double seconds : {0.5, 2.0, 1.0}) {
        Step(seconds);
        app.Benchmark("Mark");
    }
    EXPECT_EQ(Logged("Vantle -> Benchmark Mark 0 / 0"), 1);
    EXPECT_EQ(Logged("Vantle -> Benchmark Mark 1 / 3"), 1);
}

}  // namespace
}  // namespace Vantle::App
