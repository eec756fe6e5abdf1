/*
 * Walks through the app's shell: the navigation bar, the web pages it opens, the window's keys and
 * the developer tools. OpenPage and ClosePage go through the same clicks as a user, and each waits
 * for the page, so a test can act on it as soon as they return. Other tests disturb the web view
 * by killing its process, leading it to a foreign origin or stopping the server, and check that
 * the app recovers. State is read from the app's singletons, since the app runs in the test's own
 * process.
 */
#include <QTest>
#include <csignal>

#include "capture/recording_controller.h"
#include "desktop_platform.h"
#include "desktop_support/journey.h"
#include "ui/user_interface_manager.h"
#include "web/vantle_web_view.h"

namespace Vantle::Testing {
namespace {

using UI::VantleWebView;

const std::string BAR = "Hud/SafeArea/Navbar/";

class ShellJourney : public Journey {
protected:
    void OpenPage(const std::string& button, const std::string& page) {
        Click(BAR + "Buttons/" + button);
        AwaitPage(page);
    }
    void ClosePage() {
        ClickInPage("#close");
        AwaitPageClosed();
    }
};

TEST_F(ShellJourney, FeedChatsAndProfileOpenAndClose) {
    LaunchSignedIn({"--verbose"});
    AwaitItem(BAR + "Buttons/Notifications/Badge");
    Screenshot("shell-ar");

    OpenPage("Feed", "feed");
    Screenshot("shell-feed");
    OpenPage("Notifications", "notifications");
    // A second click on the button of the open page has to close it.
    Click(BAR + "Buttons/Notifications");
    AwaitPageClosed();

    OpenPage("Chats", "chats");
    ClickInPage("#chat-user-mira");
    AwaitPage("chat");
    TypeInPage("#message", "meet me at the mural");
    // The message contains the letter m, and M is the key that records, as MRecordsAndEscapeQuits
    // shows. Text typed into a page must not reach that shortcut.
    EXPECT_EQ(UI::RecordingController::instance->recordingStatus, UI::RecordingStatus::Idle);
    ClickInPage("#send");
    AwaitInPage("document.body.innerText.includes('meet me at the mural')");
    Screenshot("shell-chat");
    QTest::keyClick(&window(), Qt::Key_Left, Qt::AltModifier);
    AwaitPageClosed();

    OpenPage("Profile", "profile");
    Screenshot("shell-profile");
    ClickInPage("#quick-photos");
    Await("the page's message", [&] { return Logged("OnMessageReceived enableQuickPhotoShots") == 1; });
    ClosePage();
    // Every page was a route of the one that was loaded at start.
    EXPECT_EQ(Logged("VantleWebView.OnPageStarted"), 1);
}

TEST_F(ShellJourney, ThePagesComeBackAfterTheirProcessIsKilled) {
    LaunchSignedIn();
    OpenPage("Chats", "chats");
    // A variable on window lives only as long as the loaded page, so its absence later proves that
    // the page was loaded anew.
    EvaluateInPage("window.survivor = true");
    const int process = AwaitItem("page").property("renderProcessPid").toInt();
    // This must stop the test: kill with 0 would hit the test's whole process group, and with -1
    // every process it may signal.
    ASSERT_GT(process, 0);
    kill(process, SIGKILL);

    AwaitInPage("!window.survivor");
    AwaitPage("chats");
    ClosePage();
    OpenPage("Profile", "profile");
}

TEST_F(ShellJourney, AForeignPageHasNoSayAndGetsNoRoute) {
    LaunchSignedIn();
    OpenPage("Chats", "chats");
    // The same server under another name is another origin.
    EvaluateInPage("location.href = location.origin.replace('127.0.0.1', 'localhost') + '/terms'");
    AwaitPage("terms");
    // The foreign page's own close button sends a message that the app has to ignore, so the view
    // is still open afterwards.
    ClickInPage("#close");
    Await("the refusal", [&] { return Logged("Ignored a message from a foreign page") > 0; });
    EXPECT_TRUE(VantleWebView::instance->open);

    VantleWebView::instance->Show("/privacy", true, true, true, false, false,
                                  UI::VantleWebViewTransition::Right);
    AwaitPage("privacy");
    // The bare path has to lead back to the app's server, not to the foreign origin the view was
    // on.
    EXPECT_EQ(EvaluateInPage("location.host"), server.address());
    AwaitItem("pageClose");
    Screenshot("shell-toolbar");
    Click("pageClose");
    AwaitPageClosed();
}

TEST_F(ShellJourney, ALaunchWithoutTheServerSaysSoAndSignsInOnceItIsBack) {
    StoreSession();
    server.Stop();
    Launch({"--permissions=grant", "--size=360x640"});
    Screenshot("shell-splash");
    // The splash screen has to go although no server answers; the status in the bar takes over the
    // news.
    Await("the splash screen to go", [&] { return !FindShown("splash"); });
    AwaitItem(BAR + "Status");
    Screenshot("shell-connecting");

    server.Start();
    AwaitStartup();
    OpenPage("Notifications", "notifications");
    Screenshot("shell-notifications");
}

TEST_F(ShellJourney, APageThatFailsToLoadCanBeClosed) {
    LaunchSignedIn();
    OpenPage("Chats", "chats");
    VantleWebView::instance->retryPageLoadDelay = 600;
    EvaluateInPage("location.href = '/api/nothing'");
    AwaitItem("pageProblem");
    Screenshot("shell-unreachable");
    Click("pageClose");
    AwaitPageClosed();
    OpenPage("Feed", "feed");
    // The problem shown for the failed page must not linger over the next one.
    EXPECT_FALSE(FindShown("pageProblem"));
}

TEST_F(ShellJourney, MRecordsAndEscapeQuits) {
    LaunchSignedIn({"--platform=ios"}, {{"quickPhotoShots", true}});
    // Reads the status afresh at each call, as the waits below need.
    const auto status = [] { return UI::RecordingController::instance->recordingStatus; };
    // Press and release are sent apart, since the recording is to last as long as the key is held.
    QTest::keyPress(&window(), Qt::Key_M);
    Await("the recording", [&] { return status() == UI::RecordingStatus::Recording; });
    QTest::keyRelease(&window(), Qt::Key_M);
    Await(
        "its end", [&] { return status() != UI::RecordingStatus::Recording; }, 5);

    QTest::keyClick(&window(), Qt::Key_Escape);
    Await("the app to end", [&] { return app->ended(); });
}

TEST_F(ShellJourney, TheDevelopersToolsAndTheSmallPiecesWork) {
    // Set before the launch, so that the app starts with these tools switched on. The token is the
    // one the test button uses at the end to open the page for joining a group.
    config["developer"] = {
        {"showDebugButton", true}, {"showTestButton", true}, {"testButtonToken", "j0inNow"}};
    LaunchSignedIn();
    AwaitItem("itemTitle");
    Click("Developer/Administrators/DebugToggle");
    const SceneObject& ticker = scene().Get("Developer/Overlay/Canvas/Keys/Text");
    // The text runs to the left, so its x falls below zero.
    Await("the text to run", [&] { return ticker.localPosition().x < -10; });
    // Taken before the click that halves it. The division drops a remainder: 1280 gives 640, and
    // so does 1281.
    const int width = app->platform().screen.resolution().x;
    Click("Developer/Overlay/Canvas/LoRes");
    EXPECT_EQ(app->platform().screen.resolution().x, width / 2);
    Click("Developer/Overlay/Canvas/HiFps");
    EXPECT_EQ(app->platform().screen.targetFrameRate(), 60);
    Screenshot("shell-debug");
    Click("Developer/Administrators/DebugToggle");

    Click("Hud/Drop");
    // The log lists calls that failed as well, so the name alone would not show that the spot was
    // created.
    Await("the dropped spot", [&] {
        return std::ranges::any_of(server.State().at("log").get<std::vector<Json>>(), [](const Json& call) {
            return At(call, "name") == "spots:createSpot" && At(call, "error").is_null();
        });
    });

    UI::UserInterfaceManager::instance->SetSpectatorMode(true);
    Click("Hud/Spectator/Indicator");
    AwaitItem("Hud/Spectator/Popup");
    Screenshot("shell-spectator");

    Click("Developer/TestButton");
    AwaitPage("layers-join");
}

}  // namespace
}  // namespace Vantle::Testing
