/*
 * Checks how spots come, go, open and stay in place while the user looks around and walks. The
 * tests wait for a spot's picture, project its position into the window and then click there or
 * read the pixels. Changes are made at the server or with held keys, and the results are read from
 * the tracker, the camera and the server's log of subscriptions. Waits for time use the app's own
 * clock.
 */
#include <QTest>
#include <fstream>

#include "ar/camera_manager.h"
#include "content/spots/spot_tracker.h"
#include "desktop_support/journey.h"
#include "engine/renderer.h"

namespace Vantle::Testing {
namespace {

class SpotsJourney : public Journey {
protected:
    static Spot* Find(const std::string& id) { return SpotTracker::instance->spots.Find(id); }
    static Camera& camera() { return *UI::CameraManager::instance->activeCamera; }

    // Accepts null, so a poll can pass the result of Find directly while the spot does not exist
    // yet.
    static bool ShowsPicture(const Spot* spot) {
        const auto textured = [](const MeshRenderer* mesh) {
            return mesh->material().mainTexture != nullptr;
        };
        return spot && std::ranges::any_of(spot->object().FindAllInChildren<MeshRenderer>(), textured);
    }
    Spot& AwaitPicture(const std::string& id) {
        Await("the picture of " + id, [&] { return ShowsPicture(Find(id)); });
        return *Find(id);
    }
    void AwaitSeconds(double seconds) {
        Await("time to pass",
              [&, end = scene().appSeconds() + seconds] { return scene().appSeconds() > end; });
    }
    QPoint OnScreen(const Spot& spot) const {
        // Two conversions: the camera gives screen pixels, while clicks need points in the window.
        return window().FromScreenPixels(camera().WorldToScreenPoint(spot.object().position())).toPoint();
    }
    // The channels keep their range of 0 to 255, which is the scale of the distance of 40 used
    // below.
    Vec3 ColorAt(QPoint point) const {
        const QRgb pixel = window().grabWindow().pixel(point);
        return Vec3(qRed(pixel), qGreen(pixel), qBlue(pixel));
    }
    void HoldUntil(Qt::Key key, const std::string& what, const std::function<bool()>& condition) {
        QTest::keyPress(&window(), key);
        Await(what, condition, 120);
        QTest::keyRelease(&window(), key);
    }
    // A set, so that repeated subscriptions at one position count once.
    std::set<Json> PositionsSubscribedAt(const std::string& name) {
        std::set<Json> positions;
        // The state is held by the loop's initializer; a range taken straight from server.State()
        // would refer into a temporary that may be gone.
        for (const Json state = server.State(); const Json& entry : state.at("log")) {
            if (entry.at("name") == name) positions.insert(entry.at("params").at(0).at("position"));
        }
        return positions;
    }
};

TEST_F(SpotsJourney, SpotsAppearWithTheirPicturesAndGoWithTheirDocuments) {
    LaunchSignedIn();
    // A handle and not a reference, because the spot is destroyed below and the handle then turns
    // false.
    const Handle<Spot> sunrise = AwaitPicture("seed-sunrise");
    AwaitPicture("seed-mural");
    AwaitPicture("seed-harbour");
    EXPECT_LT(glm::distance(sunrise->object().position() - camera().object().position(), Vec3(0, 0, 12)),
              0.1);
    AwaitSeconds(1);
    Screenshot("spots-with-pictures");

    // Read before the removal, as the colour to be replaced once the spot is gone.
    const QPoint point = OnScreen(*sunrise) - QPoint(0, 20);
    const Vec3 picture = ColorAt(point);
    server.Control("remove-spot", {{"id", "seed-sunrise"}});
    Await("the spot to go", [&] { return !sunrise; });
    Await("the sky in its place", [&] { return glm::distance(ColorAt(point), picture) > 40; });
    EXPECT_TRUE(Find("seed-mural"));
}

TEST_F(SpotsJourney, AClickOpensTheEditorWhichKeepsTheKeysUntilItCloses) {
    LaunchSignedIn();
    const Spot& sunrise = AwaitPicture("seed-sunrise");
    ClickAt(OnScreen(sunrise));
    AwaitPage("spot-edit");
    EXPECT_THAT(EvaluateInPage("document.body.innerText").value(), testing::HasSubstr(sunrise.name()));
    Screenshot("spot-editor");

    const Vec3 before = camera().object().position();
    // Puts the focus into the text field, so that W is typed there and must not move the camera.
    // The same key is held again after the page has closed, to show that it does walk then.
    ClickInPage("#title");
    QTest::keyPress(&window(), Qt::Key_W);
    AwaitSeconds(0.5);
    QTest::keyRelease(&window(), Qt::Key_W);
    EXPECT_EQ(camera().object().position(), before);

    ClickInPage("#close");
    AwaitPageClosed();
    HoldUntil(Qt::Key_W, "a step", [&] { return camera().object().position().z > before.z + 1; });
    EXPECT_TRUE(sunrise.object().activeInHierarchy());
}

TEST_F(SpotsJourney, WalkingFiftyMetresChangesWhatIsThereAndMovesNothing) {
    LaunchSignedIn({"--location=-33.8568,151.2153,340"});
    const Spot& harbour = AwaitPicture("seed-harbour");
    const Vec3 place = harbour.object().position();
    EXPECT_TRUE(Find("seed-near-south"));
    EXPECT_FALSE(Find("seed-far-north"));

    // The heading starts at 340 degrees, where forward.x is sin(340°), about -0.34. Turning right
    // brings it to -0.05 at roughly 357 degrees, close enough to north.
    HoldUntil(Qt::Key_Right, "the turn to the north", [&] { return camera().object().forward().x > -0.05f; });
    float drift = 0;
    HoldUntil(Qt::Key_W, "what lies farther north", [&] {
        // Keeps the largest shift of all polls, so a jump that is corrected later still counts.
        drift = std::max(drift, glm::distance(harbour.object().position(), place));
        return Find("seed-far-north");
    });
    Await("what lies farther south to go", [&] { return !Find("seed-near-south"); });
    EXPECT_LT(drift, 0.03);
    EXPECT_GE(glm::length(camera().object().position()), 50);
    for (const char* name : {"spots:spotsNearby", "layers:layersNearby"}) {
        // Two positions, the one at the start and one on the way: the walk renews each
        // subscription once and not at every step.
        EXPECT_EQ(PositionsSubscribedAt(name).size(), 2u) << name;
    }
}

TEST_F(SpotsJourney, TheEditorShowsTheSpotsAroundAReplayedPosition) {
    const std::string track = folder.filePath("track.nmea").toStdString();
    // Degrees and minutes run together here: 3354.000,S is 33 + 54/60 = 33.9 south and 07030.000,W
    // is 70 + 30/60 = 70.5 west, hence {-33.9, -70.5} below.
    std::ofstream(track) << "$GPRMC,120000.00,A,3354.000,S,07030.000,W,0.0,0.0,010124,,*3C\r\n";
    LaunchSignedIn({"--platform=macos", "--location=" + track});
    const Spot& sunrise = AwaitPicture("seed-sunrise");
    EXPECT_LT(HorizontalDistance(sunrise.location(), {-33.9, -70.5}), 13);
    EXPECT_EQ(camera().object().name(), "DevCamera");
    ClickAt(OnScreen(sunrise));
    AwaitPage("spot-edit");
}

}  // namespace
}  // namespace Vantle::Testing
