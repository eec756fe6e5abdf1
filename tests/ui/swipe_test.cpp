/*
 * Feeds pointer and touch movements into the scene and checks which swipes are recognised and how
 * the paged views react. The first test covers the detector with its limits of length and time;
 * the others look at its effect on the welcome pictures, at the capture mode behind them, and at
 * the buttons of the content creator. Pages slide for about a second, so positions are compared
 * after a wait of that length.
 */
#include "capture/recording_controller.h"
#include "support/app_test.h"
#include "ui/swipe/swipe_detector.h"
#include "ui/swipe/swipe_page.h"

namespace Vantle::Testing {
namespace {

class Swipes : public AppTest {
protected:
    // Presses at a fixed point, waits and releases at the shifted point; the final Step lets the
    // release be handled. With alsoAsTouch the same gesture arrives through both channels and must
    // still count as one swipe.
    void Swipe(Vec2 movement, double seconds = 0.1, bool alsoAsTouch = false) {
        const Vec2 start{200, 400};
        scene->input().ReportPointer(true, start);
        if (alsoAsTouch) scene->input().ReportTouch({.phase = TouchPhase::Began, .position = start});
        Run(seconds);
        scene->input().ReportPointer(false, start + movement);
        if (alsoAsTouch)
            scene->input().ReportTouch({.phase = TouchPhase::Ended, .position = start + movement});
        Step();
    }
    // Measured in widths of the parent: 0 is the first page in view, -1 the second.
    float LeftEdge(const std::string& path) const { return Get<RectWidget>(path).anchorMin().x; }
};

TEST_F(Swipes, OnlyAQuickAndLongEnoughMovementCounts) {
    Launch();
    SwipeDetector& detector = *SwipeDetector::instance;
    std::string seen;
    detector.OnSwipeLeft.Add(*this, [&] { seen += "L"; });
    detector.OnSwipeRight.Add(*this, [&] { seen += "R"; });
    detector.OnSwipeUp.Add(*this, [&] { seen += "U"; });
    detector.OnSwipeDown.Add(*this, [&] { seen += "D"; });

    // The rows stand on both sides of the limits: 50 is too short and 51 is enough, 0.3 s is quick
    // enough and 0.4 s is not. A diagonal counts in both directions, and a positive y means up.
    const std::tuple<Vec2, double, bool, std::string> cases[] = {{{50, -50}, 0.1, false, ""},
                                                                 {{-51, 0}, 0.3, false, "L"},
                                                                 {{51, 0}, 0.4, false, ""},
                                                                 {{80, 80}, 0.1, false, "RU"},
                                                                 {{0, -80}, 0.1, true, "D"}};
    for (const auto& [movement, seconds, alsoAsTouch, expected] : cases) {
        Swipe(movement, seconds, alsoAsTouch);
        // The exchange empties `seen` for the next row while comparing it.
        EXPECT_EQ(std::exchange(seen, ""), expected) << movement.x << " " << movement.y;
    }
    detector.DetectSwipes(false);
    Swipe({80, 0});
    EXPECT_EQ(seen, "");
}

TEST_F(Swipes, TheWelcomePicturesAndTheirDotStopAtBothEnds) {
    Launch();
    // A swipe to the right on the first picture has nowhere to go. It must not be saved up either,
    // as the next swipe to the left reaches -1.
    Swipe({80, 0});
    Swipe({-80, 0});
    Run(0.1);
    EXPECT_THAT(LeftEdge("Dialogs/Onboarding/Pictures"), testing::AllOf(testing::Gt(-1), testing::Lt(0)));
    Run(1);
    EXPECT_EQ(LeftEdge("Dialogs/Onboarding/Pictures"), -1);

    // More swipes than pictures: the row stops at -3, the fourth picture, and the right edge of
    // the dot reaches the end of its track.
    for (int i = 0; i < 5; ++i) Swipe({-80, 0});
    Run(1.1);
    EXPECT_EQ(LeftEdge("Dialogs/Onboarding/Pictures"), -3);
    EXPECT_NEAR(Get<RectWidget>("Dialogs/Onboarding/Dots/Selected").anchorMax().x, 1, 0.002);
}

TEST_F(Swipes, ASwipeOnTheWelcomeLeavesTheCaptureModeBehindItAlone) {
    Launch();
    const auto mode = UI::RecordingController::instance->recordingMode;
    for (const float movement : {-80.f, 80.f}) {
        Swipe({movement, 0});
        EXPECT_EQ(UI::RecordingController::instance->recordingMode, mode);
    }
}

TEST_F(Swipes, TheConnectButtonsPageTheContentCreator) {
    config.Set("dialogs.spotCreator", true);
    Launch();
    const std::string row = "SpotCreator (Landscape)/Pages";
    // Back on the first page and Next on the last one do nothing, so these four presses move the
    // row by two pages in all.
    for (const char* button : {"/Page0/Back", "/Page0/Next", "/Page1/Next", "/Page2/Next"}) {
        Click(row + button);
        Run(1.1);
    }
    EXPECT_EQ(scene->Get(row).childCount(), 3);
    // The page lies two widths to the right inside a row that has moved two widths to the left, so
    // it exactly fills the view.
    EXPECT_EQ(LeftEdge(row + "/Page2"), 2);
    EXPECT_EQ(LeftEdge(row), -2);

    auto& pages = Get<SwipePage>("SpotCreator (Landscape)");
    pages.Swipe();
    pages.Swipe();
    Run(1.1);
    EXPECT_EQ(LeftEdge(row), -1);
    // Reset takes effect without sliding, hence no wait before the check.
    pages.Reset();
    EXPECT_EQ(LeftEdge(row), 0);
}

}  // namespace
}  // namespace Vantle::Testing
