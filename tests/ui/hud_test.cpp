/*
 * Drives the running app from the outside and reads the heads-up display back from it: the top
 * bar, notification badge, spectator popup, item title, status line, drop button and record key.
 * Input comes from fake browser messages, server state, touches, keys and clicks, and Run moves
 * the time on between them. The `instance` pointers are read after the launch, because the objects
 * behind them belong to the started scene. Many checks sit just before and just after a moment at
 * which something changes, so the waits within a test add up and cannot be altered one by one.
 */
#include "capture/combined_record_button.h"
#include "capture/recording_manager.h"
#include "content/spots/spot_tracker.h"
#include "ui/hud/item_title.h"
#include "ui/hud/navbar.h"
#include "ui/hud/spectator_mode_toggle.h"
#include "ui/hud/status_display.h"
#include "web/web_test.h"

namespace Vantle::Testing {
namespace {

using namespace UI;
using testing::ElementsAre;
using HudTest = WebTest;

// `seen` collects the successive looks of the bar as pairs of text and light colour, with
// "buttons" standing for the moment when the status text has given way to them. The web sign-in is
// held back, so the bar waits in its logging-in state until the test itself sends
// autoLoginSuccess.
TEST_F(HudTest, TheTopBarFollowsASlowSignInAndALostLink) {
    browser.acceptsWebSignIn = false;
    StoreSession();
    Launch();
    const Navbar& bar = *Navbar::instance;
    std::vector<std::pair<std::string, Color>> seen;
    const auto watch = [&](double seconds) {
        // The condition is true when the bar contradicts itself: buttons and status both on or
        // both off, or a radar button that differs from the buttons. Expecting false therefore
        // checks every sampled moment, while the same lambda records the changes as a side effect.
        EXPECT_FALSE(RunUntil(
            [&] {
                const std::pair now(bar.status->active() ? bar.statusText->text() : "buttons",
                                    bar.statusLight->color());
                // A state that equals the last one is not added again, so the list does not depend
                // on how many frames a state lasts.
                if (seen.empty() || seen.back() != now) seen.push_back(now);
                return bar.buttons->active() == bar.status->active() ||
                       bar.radarButton->active() != bar.buttons->active();
            },
            seconds));
    };
    watch(6);
    browser.SendMessage("autoLoginSuccess");
    watch(2);
    server.Drop();
    watch(10);

    using Pair = std::pair<std::string, Color>;
    const Pair down("shell.connecting", bar.disconnected), loggingIn("shell.loggingIn", bar.connecting),
        ready("shell.ready", bar.connected), buttons("buttons", bar.connected);
    // The second half, after the dropped link, goes from logging in straight to ready; the loading
    // and wait texts belong to the first start alone.
    EXPECT_THAT(seen, ElementsAre(down, loggingIn, Pair("shell.loading", bar.connecting),
                                  Pair("shell.wait", bar.connecting), ready, buttons, down, loggingIn, ready,
                                  buttons));
}

TEST_F(HudTest, TheBadgeShowsTheUnreadCountUnlessItIsZero) {
    const std::string badge = "Hud/SafeArea/Navbar/Buttons/Notifications/Badge";
    LaunchSignedIn();
    // The two counts differ so that the expected "12" can come from unreadCount only.
    Receive("updateNotificationsCount?activeCount=30&unreadCount=12");
    Run(2);
    EXPECT_TRUE(Shown(badge));
    EXPECT_EQ(Get<TextWidget>(badge).text(), "12");
    Receive("updateNotificationsCount?activeCount=30&unreadCount=0");
    EXPECT_FALSE(Shown(badge));
}

// Toggling at 3 s hides the first popup and toggling again shows a second one. The first popup's
// five seconds would run out 2 s into the second, and must not take it away. The later ShowPopup,
// 3 s into the second, does not extend it: it is still there at 3 + 1.9 = 4.9 s and gone at 5.1 s.
// Two HidePopup triggers remain, one from the toggle and one from the timer.
TEST_F(HudTest, ThePopupGoesFiveSecondsAfterItCame) {
    Launch();
    SpectatorModeToggle& toggle = *SpectatorModeToggle::instance;
    toggle.ShowPopup();
    Run(3);
    toggle.TogglePopup();
    EXPECT_FALSE(toggle.popupShown);
    toggle.TogglePopup();
    Run(3);
    toggle.ShowPopup();
    Run(1.9);
    EXPECT_TRUE(toggle.popupShown);
    Run(0.2);
    EXPECT_FALSE(toggle.popupShown);
    EXPECT_EQ(toggle.animator->TimesTriggered("HidePopup"), 2);
}

TEST_F(HudTest, TheTitleNamesTheItemAheadAndRestsBehindAPageOrAFinger) {
    LaunchInTheWorld();
    const ItemTitle& title = *ItemTitle::instance;
    const auto visible = [&] { return title.animator->GetBool("Visible"); };
    Spot& spot = *SpotTracker::instance->CreateSpotAtCurrentLocation("spot");
    spot.setJson({{"properties", {{"name", "Mural"}}}});
    ASSERT_TRUE(RunUntil(visible, 2));
    Run(1);
    EXPECT_EQ(title.text->text(), "Mural");
    EXPECT_EQ(title.animator->TimesTriggered("Change"), 1);

    // From here the finger holds the title: the device turns its back on the spot, yet two seconds
    // later the title is still visible.
    scene->input().ReportTouch({.phase = TouchPhase::Began, .overInterface = true});
    platform.arSession.devicePose.rotation = RotationFromAngles({0, 180, 0});
    Run(2);
    EXPECT_TRUE(visible());
    // The page has to be open before the finger lifts, so that one of the two holds the title at
    // any time. Once the page goes as well, the title notices that nothing is ahead and
    // disappears.
    view().Show("/feed", true, false, false, true, true, VantleWebViewTransition::Top);
    Settle();
    scene->input().ReportTouch({.phase = TouchPhase::Ended, .overInterface = true});
    Run(2);
    EXPECT_TRUE(visible());
    view().Hide(true);
    Run(1.5);
    EXPECT_FALSE(visible());
}

// The waits add up from Set: full at 1.9 s, half at 2.5 s and exactly 0 at 2.94 s. A straight fade
// from 2 s to 3 s would still leave 0.06 at that last point, so the end of the fade is part of
// what is checked.
TEST_F(HudTest, TheStatusTextStaysAndThenFades) {
    Launch();
    StatusDisplay& display = *StatusDisplay::instance;
    const auto opacityAfter = [&](double seconds) {
        Run(seconds);
        return display.status->color().a;
    };
    display.Set("Saved");
    EXPECT_EQ(opacityAfter(1.9), 1);
    EXPECT_NEAR(opacityAfter(0.6), 0.5, 0.03);
    EXPECT_EQ(opacityAfter(0.44), 0);
    // With false as second argument there is no staying time; the text has vanished after 0.02 s.
    display.Set("Gone at once", false);
    EXPECT_EQ(opacityAfter(0.02), 0);
}

TEST_F(HudTest, TheDropButtonMakesASpotAndOneTeaserAtATimeIfAskedFor) {
    LaunchInTheWorld();
    Click("Hud/Drop");
    Run(4);
    EXPECT_EQ(server.Calls("spots:createSpot").size(), 1u);
    EXPECT_TRUE(server.Calls("slingshot/uploadRequest").empty());

    RecordingManager& recorder = *RecordingManager::instance;
    recorder.enableTeaserVideo = true;
    Click("Hud/Drop");
    Run(0.5);
    // Copied while the teaser is being recorded, because entityId is empty again once the
    // recording is over.
    const std::optional<std::string> spotId = recorder.media.entityId;
    ASSERT_TRUE(spotId && recorder.isRecordingVideo());
    // This drop falls into the running recording. It still creates a spot, the third, but starts
    // no teaser of its own: the stored upload job names the spot of the second drop.
    Click("Hud/Drop");
    Run(3);
    EXPECT_EQ(server.Calls("spots:createSpot").size(), 3u);
    EXPECT_FALSE(recorder.media.entityId);
    EXPECT_THAT(JsonText(StoredJson("upload-jobs.json")), testing::HasSubstr(*spotId));
}

TEST_F(HudTest, TheRecordKeyRestsWhileAPageOrADialogIsOpen) {
    int presses = 0;
    const auto tap = [&] {
        // The listener is added and removed within each tap and the button is looked up anew,
        // since a Restart lies between the taps.
        const ListenerId listener = CombinedRecordButton::instance->OnTap.Add(*this, [&] { ++presses; });
        scene->input().ReportKey("m", true);
        Run(0.1);
        scene->input().ReportKey("m", false);
        Run(0.1);
        CombinedRecordButton::instance->OnTap.Remove(listener);
    };
    Launch();
    // Without a session the launch ends at the welcome dialog, so this first tap covers the dialog
    // and the next one the page. Both must leave the counter at 0; the third, with nothing open,
    // proves that the key works at all.
    tap();
    StoreSession();
    Restart();
    AwaitStartup();
    view().ShowFullscreen("/chats");
    Settle();
    tap();
    EXPECT_EQ(presses, 0);
    view().Hide(true);
    Settle();
    tap();
    EXPECT_EQ(presses, 1);
}

}  // namespace
}  // namespace Vantle::Testing
