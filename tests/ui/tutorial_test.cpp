/*
 * Runs the tutorial that places a ring of spots around a new user, and checks when it starts,
 * where the spots stand and in which rhythm they appear. The path is: ask the server for
 * placeholders, place them hidden, send them back as a drop, and reveal them one by one after the
 * drop is confirmed. Offer has to prepare the first answer before the launch or the call of
 * StartTutorial. The drop stays open until ConfirmDrop replies to it or the test has it refused.
 */
#include "content/ads/ads_controller.h"
#include "content/spots/spot_tracker.h"
#include "support/app_test.h"
#include "support/spot_documents.h"
#include "ui/tutorial/tutorial_manager.h"
#include "ui/tutorial/tutorial_spots.h"
#include "web/vantle_web_view.h"

namespace Vantle::Testing {
namespace {

constexpr auto ASK = "spots:getTutorialPlaceholders";
constexpr auto DROP = "spots:dropTutorialSpots";
constexpr auto SKIP = "TutorialManager/Skip";

struct TutorialTest : AppTest {
    // The documents get the identifiers "0", "1" and so on. Extra settings such as the distance
    // come in through `answer`, and `offered` is kept to be compared with the drop later.
    void Offer(int count, Json answer = Json::object()) {
        for (int k = 0; k < count; ++k) offered.push_back(PlacedDocument(std::to_string(k), "spot", 100, k));
        answer["spots"] = offered;
        server.Answer(ASK, answer);
    }
    void LaunchUntil(const char* method) {
        LaunchSignedIn({{"tutorialFinished", false}});
        ASSERT_TRUE(RunUntil([&] { return !server.Calls(method).empty(); }));
    }
    void ConfirmDrop() {
        server.Reply(server.Calls(DROP).back());
        Step();
    }
    // Strings the identifiers of the visible spots together in the tracker's order, so "023" means
    // that all but "1" of four can be seen.
    std::string Revealed() {
        std::string ids;
        for (const auto& [id, spot] : SpotTracker::instance->spots)
            ids += spot->HasRepresentation() ? id : "";
        return ids;
    }
    void ExpectAt(const std::string& id, float east, float north) {
        const Vec3 position = SpotTracker::instance->spots.Find(id)->object().position();
        EXPECT_LT(glm::distance(position, {east, EYE_HEIGHT, north}), 0.01) << id;
    }

    Json offered = Json::array();
};

// Four spots stand 90 degrees apart at the given distance of 12, beginning in the north and going
// clockwise: "0" at (0, 12), "2" at (0, -12), "3" at (-12, 0). The device is turned by 40 degrees
// to show that the ring follows the compass and not the view.
TEST_F(TutorialTest, AFirstRunLaysOutARingAndRevealsItOncePerSecond) {
    platform.arSession.devicePose.rotation = RotationFromAngles({0, 40, 0});
    Offer(4, {{"spreadDistance", 12}});
    LaunchUntil(DROP);
    EXPECT_EQ(server.Calls(ASK).at(0).first()["position"]["coordinates"], Json({"13.405", "52.52"}));
    EXPECT_EQ(server.Calls(DROP).at(0).first(), Json({{"spots", offered}}));
    // Stored as finished when the drop is sent, before the server has confirmed it.
    EXPECT_EQ(StoredJson("settings.json")["state"]["tutorialFinished"], true);
    Run(2);
    EXPECT_EQ(Revealed(), "");

    ConfirmDrop();
    // The server's own notice of a spot that is already placed, and the removal of another:
    // neither may upset the ring or the rhythm.
    server.Added("spots", "0", offered[0]);
    SpotTracker::instance->RemoveSpot("1");
    Run(0.5);
    EXPECT_TRUE(Shown(SKIP));
    // One entry per second. The second one repeats "0", because the removed spot still uses up its
    // turn.
    for (const char* expected : {"0", "0", "02", "023"}) {
        Run(1);
        EXPECT_EQ(Revealed(), expected);
    }
    ExpectAt("0", 0, 12);
    ExpectAt("2", 0, -12);
    ExpectAt("3", -12, 0);
    EXPECT_FALSE(Shown(SKIP));

    Restart();
    Run(10);
    EXPECT_EQ(server.Calls(ASK).size(), 1);
}

TEST_F(TutorialTest, TheRevealGoesOnAfterAPageHasHiddenTheWorld) {
    Offer(6);
    LaunchUntil(DROP);
    // Six spots stand 60 degrees apart at the default distance of 7: 7 · sin 60° = 7 · √0.75 ≈
    // 6.06 to the east and 7 · cos 60° = 3.5 to the north.
    ExpectAt("1", 7 * std::sqrt(0.75f), 3.5f);
    ConfirmDrop();
    UI::VantleWebView::instance->ShowFullscreen("/chats");
    // Ten seconds would be enough for all six, but the reveal pauses while the page hides the
    // world and goes on with "1" afterwards.
    Run(10);
    EXPECT_EQ(Revealed(), "0");

    UI::VantleWebView::instance->Hide(true);
    Run(1.5);
    EXPECT_EQ(Revealed(), "01");
    Click(SKIP);
    EXPECT_FALSE(Shown(SKIP));
    Run(5);
    EXPECT_EQ(Revealed(), "012345");
    EXPECT_TRUE(SpotTracker::instance->spots.Find("5")->object().activeInHierarchy());
}

TEST_F(TutorialTest, ItWaitsForTheFirstReading) {
    // Location has been started but has no reading yet, so the tutorial neither asks the server
    // nor counts as finished.
    platform.location.statusOnceStarted = LocationServiceStatus::Initializing;
    LaunchSignedIn({{"tutorialFinished", false}});
    Run(8);
    EXPECT_TRUE(server.Calls(ASK).empty());
    EXPECT_EQ(StoredJson("settings.json")["state"]["tutorialFinished"], false);
    // An offer without spots ends the tutorial at once, which lets the ads appear.
    Offer(0);
    platform.location.statusOnceStarted = LocationServiceStatus::Running;
    Run(8);
    EXPECT_EQ(server.Calls(ASK).size(), 1);
    EXPECT_TRUE(Ads::AdsController::instance->adsAnimator->GetBool("Visible"));
}

TEST_F(TutorialTest, ARefusalOrAnAnswerWithoutSpotsEndsIt) {
    server.Refuse(ASK, 500, "Busy");
    LaunchUntil(ASK);
    Run(0.2);
    EXPECT_EQ(Logged("Vantle -> Can't retrieve tutorial ids Busy"), 1);

    // A text where a list is expected is treated like an answer without spots.
    server.Answer(ASK, {{"spots", "none"}});
    UI::TutorialManager::instance->StartTutorial();
    Run(1);
    EXPECT_FALSE(UI::TutorialManager::instance->tutorialPlaceable);

    Offer(2);
    server.Refuse(DROP, 500, "Full");
    UI::TutorialManager::instance->StartTutorial();
    Run(4);
    EXPECT_EQ(Logged("Vantle -> Can't drop tutorial Vantles Full"), 1);
    // The spots were placed before the drop was refused and stay in the tracker, but are not
    // revealed.
    EXPECT_EQ(SpotTracker::instance->spots.size(), 2);
    EXPECT_EQ(Revealed(), "");
}

}  // namespace
}  // namespace Vantle::Testing
