/*
 * Checks how pages, overlays, recording, the media capture mode, the camera and the spectator mode
 * decide together which parts of the AR screen are visible. The tests act through buttons,
 * messages of the web page or the manager itself, and then compare the string from Screen and the
 * list of routes. Start brings the app into the world, lets it settle and discards the routes of
 * the launch. The parts come back at different moments after a page closes, so the waits before
 * each comparison matter.
 */
#include "ui/user_interface_manager.h"

#include "app/application_manager.h"
#include "app/settings_manager.h"
#include "capture/combined_record_button.h"
#include "capture/recording_controller.h"
#include "content/ads/ads_controller.h"
#include "content/layers/layers_manager.h"
#include "content/layers/layers_selector.h"
#include "content/radar/radar_manager.h"
#include "web/web_test.h"

namespace Vantle::Testing {
namespace {

using namespace UI;
using testing::ElementsAre;
using testing::IsEmpty;
using Direction = AR::VantleARCameraFacingDirection;

const std::string BUTTONS = "Hud/SafeArea/Navbar/Buttons/";

class UserInterfaceTest : public WebTest {
protected:
    static UserInterfaceManager& shell() { return *UserInterfaceManager::instance; }

    // Settings in `state` are there from the launch on. The routes taken at the end are thrown
    // away, so a test sees just its own.
    void Start(const Json& state = Json::object()) {
        LaunchInTheWorld(state);
        Run(2);
        TakeRoutes();
    }
    // The pieces of the AR screen that are there.
    std::string Screen() const {
        // Pieces are listed in a fixed order, each followed by a space, so expected strings need
        // that trailing space too.
        std::string pieces;
        if (Shown("Placeables/Root")) pieces += "content ";
        if (Layers::LayersSelector::instance->shown) pieces += "selector ";
        if (Ads::AdsController::instance->adsAnimator->GetBool("Visible")) pieces += "ads ";
        if (CombinedRecordButton::instance->interactable()) pieces += "record ";
        return pieces;
    }
    static bool RadarShown() { return RadarManager::instance->animator->GetBool("Show"); }

    const std::string ALL = "content selector ads record ";
};

TEST_F(UserInterfaceTest, OverlaysToggleReplaceEachOtherAndLeaveTheContentInView) {
    // Has to be set before the launch; with it the radar goes away under an overlay as well.
    config.Set("shell.hideRadarOnOverlay", true);
    Start();
    shell().ToggleNotifications("42");
    Run(3);
    EXPECT_TRUE(!view().fullscreen() && view().transparent() && view().frosted());
    EXPECT_EQ(browser.lastEdge, SlideEdge::Top);
    EXPECT_EQ(Screen(), "content ");
    EXPECT_FALSE(RadarShown());

    Click(BUTTONS + "Feed");
    // One overlay replaces the other by way of "/", and the selector must not flash up in between.
    // The condition is watched for the whole three seconds.
    EXPECT_FALSE(RunUntil([] { return Layers::LayersSelector::instance->shown; }, 3));
    Click(BUTTONS + "Feed");
    Run(1.1);
    EXPECT_THAT(TakeRoutes(), ElementsAre("/notifications/?show=42", "/", "/feed", "/"));
    EXPECT_EQ(Screen(), ALL);
    EXPECT_TRUE(RadarShown());
}

TEST_F(UserInterfaceTest, AFullScreenPageHidesTheContentOnlyAfterASecond) {
    Start();
    Click(BUTTONS + "Chats");
    // The page needs a moment to cover the screen, so the content is still there at 1.3 s and gone
    // at 1.5 s.
    Run(1.3);
    EXPECT_EQ(Screen(), "content ");
    Run(0.2);
    EXPECT_EQ(Screen(), "");
    Receive("close");
    // Closing brings the parts back in steps: the content at once, ads and record button within
    // 0.8 s, and the selector by the end of the first second.
    EXPECT_EQ(Screen(), "content ");
    Run(0.8);
    EXPECT_EQ(Screen(), "content ads record ");
    Run(0.2);
    EXPECT_EQ(Screen(), ALL);

    // This page closes before the content has been hidden. The hiding that was already planned
    // must be dropped, or the content would vanish from an open AR view.
    Click(BUTTONS + "Beam");
    Run(1.3);
    Receive("close");
    EXPECT_FALSE(RunUntil([&] { return !Shown("Placeables/Root"); }, 3));
}

TEST_F(UserInterfaceTest, PagesWaitForOnboardingAndForACaptureToEnd) {
    Start({{"quickPhotoShots", true}, {"savePhotosToAlbum", 2}});
    // Opens a page, notes the route at once and closes the page again. A result of "/" means that
    // the request was refused.
    const auto routeAfter = [&](void (UserInterfaceManager::*open)()) {
        (shell().*open)();
        const std::string route = view().path;
        view().Hide(true);
        Settle();
        return route;
    };
    // The stored value 2 of savePhotosToAlbum appears as savetoalbum=false in the address.
    const std::string profile =
        "/user/ana?spotsnearbynotifications=false&quickphotoshots=true&savetoalbum=false";
    EXPECT_EQ(routeAfter(&UserInterfaceManager::ShowMap), "/share/location");
    EXPECT_EQ(routeAfter(&UserInterfaceManager::ShowUserProfile), profile + "&hdmode=false");

    // Before the end of the onboarding the map is refused while the profile still opens. With
    // preferLowDefinitionMode off, the address has no hdmode part.
    App::SettingsManager::instance->settings.state.onboardingFinished = false;
    App::ApplicationManager::instance->preferLowDefinitionMode = false;
    EXPECT_EQ(routeAfter(&UserInterfaceManager::ShowMap), "/");
    EXPECT_EQ(routeAfter(&UserInterfaceManager::ShowUserProfile), profile);

    RecordingController::instance->recordingStatus = RecordingStatus::Stopping;
    EXPECT_EQ(routeAfter(&UserInterfaceManager::ToggleFeed), "/");
    // Back to idle first, so that the next refusal can only come from the spot being made.
    RecordingController::instance->recordingStatus = RecordingStatus::Idle;
    CombinedRecordButton::instance->setSpawningSpot(true);
    EXPECT_EQ(routeAfter(&UserInterfaceManager::ShowUserProfile), "/");
}

TEST_F(UserInterfaceTest, MediaCaptureModeKeepsThePagesRouteAndBringsItBack) {
    Start();
    view().ShowFullscreen("/spots/edit/s1");
    Run(2);
    Receive("enableMediaCaptureMode?mode=video");
    Run(2);
    // Recording normally gives the whole screen back when it stops. Inside the capture mode
    // nothing but the record button may return.
    shell().StartRecording(10);
    shell().StopRecording();
    shell().SwapCamera();
    Step();
    EXPECT_EQ(Screen(), "record ");
    EXPECT_EQ(shell().cameraFacingDirection(), Direction::User);
    EXPECT_FALSE(view().open || Layers::LayersManager::instance->layersDialogEnabled);

    // The page opens again before the mode has ended: at 0.9 s both are on, at 1.1 s the mode is
    // over and the camera faces the world again. The route list holds a single entry, as the page
    // was brought back and not loaded anew.
    shell().CancelMediaCaptureMode();
    Run(0.9);
    EXPECT_TRUE(view().open && shell().inMediaCaptureMode);
    Run(0.2);
    EXPECT_FALSE(shell().inMediaCaptureMode);
    EXPECT_TRUE(Layers::LayersManager::instance->layersDialogEnabled);
    EXPECT_EQ(shell().cameraFacingDirection(), Direction::World);
    EXPECT_EQ(Screen(), "");
    EXPECT_THAT(TakeRoutes(), ElementsAre("/spots/edit/s1"));

    // A page that asks again before the mode has ended keeps it.
    Receive("enableMediaCaptureMode?mode=video");
    Settle();
    shell().CancelMediaCaptureMode();
    Run(0.6);
    // Arrives 0.6 s after the cancel, while the end of the mode is still pending. That end must
    // not hit the renewed mode.
    Receive("enableMediaCaptureMode?mode=audio");
    Run(2);
    EXPECT_TRUE(shell().inMediaCaptureMode);
}

TEST_F(UserInterfaceTest, ALostLinkClosesThePageOrEndsTheCaptureModeAndRestoresTheScreen) {
    Start();
    // The first round loses the link with the page open, the second with the capture mode on. The
    // second starts from the screen that the first has restored.
    for (const bool capturing : {false, true}) {
        view().ShowFullscreen("/spots/edit/s1");
        Run(2);
        if (capturing) Receive("enableMediaCaptureMode?mode=photo");
        Settle();
        server.Drop();
        Run(6);
        EXPECT_FALSE(view().open || shell().inMediaCaptureMode);
        EXPECT_EQ(Screen(), ALL) << capturing;
    }
}

TEST_F(UserInterfaceTest, RecordingAndTheSelfieCameraClearTheScreen) {
    Start();
    // Covers the start and the end of a recording, then the selfie camera, then both together.
    shell().PrepareRecording();
    shell().StartRecording(10);
    EXPECT_EQ(Screen(), "record ");
    shell().StopRecording();
    EXPECT_EQ(Screen(), ALL);

    shell().SwapCamera();
    Step();
    EXPECT_FALSE(RadarShown() || Shown("Placeables/Root"));
    shell().SwapCamera();
    Step();
    EXPECT_TRUE(RadarShown() && Shown("Placeables/Root"));

    shell().PrepareRecording();
    // Turning to the world camera normally shows the content; during a prepared recording it has
    // to stay hidden.
    shell().SetCameraFacingDirection(Direction::World);
    EXPECT_FALSE(Shown("Placeables/Root"));
}

TEST_F(UserInterfaceTest, ASpectatorSeesNoAdsAndTheLockedButtonExplainsItself) {
    Start();
    Run(2);
    shell().SetSpectatorMode(true);
    // Closing a page usually brings the ads back, so one is opened and closed here to show that
    // they stay away for a spectator.
    Click(BUTTONS + "Chats");
    Settle();
    Receive("close");
    Run(2);
    EXPECT_EQ(Screen(), "content selector record ");
    EXPECT_TRUE(Shown("Hud/Spectator/Indicator"));
    // Pressing the locked record button opens the popup that explains the mode.
    CombinedRecordButton::instance->OnPointerDown();
    EXPECT_EQ(Get<Animator>("Hud/Spectator").state(), "ShowPopup");

    shell().SetSpectatorMode(false);
    EXPECT_EQ(Screen(), ALL);
    EXPECT_FALSE(Shown("Hud/Spectator/Indicator") || CombinedRecordButton::instance->locked());
}

// The ads wait for the tutorial: they are missing until it has asked the server and appear with
// that request, before an answer is in.
TEST_F(UserInterfaceTest, TheFirstRunStartsTheTutorialAndTheAdsFollowIt) {
    LaunchSignedIn({{"tutorialFinished", false}});
    Run(3.9);
    EXPECT_THAT(server.Calls("spots:getTutorialPlaceholders"), IsEmpty());
    EXPECT_EQ(Screen(), "content selector record ");
    ASSERT_TRUE(RunUntil([&] { return !server.Calls("spots:getTutorialPlaceholders").empty(); }, 3));
    EXPECT_EQ(Screen(), ALL);
}

}  // namespace
}  // namespace Vantle::Testing
