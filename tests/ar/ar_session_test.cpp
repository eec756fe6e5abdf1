/*
 * Checks how the AR session, the cameras and the spots in the scene follow a simulated device. The
 * tests change the device's pose, faces or anchors in platform.arSession, step the scene so that
 * the managers pick the change up, and then compare positions, events and visibility. A change
 * made in the simulated session shows in the scene after a step, not at once.
 */
#include "ar/camera_manager.h"
#include "ar/vantle_ar_manager.h"
#include "engine/renderer.h"
#include "support/spots_fixture.h"

namespace Vantle::Testing {
namespace {

using AR::VantleARCameraFacingDirection;
using AR::VantleARManager;
using testing::ElementsAre;

class ArSessionTest : public SpotsFixture {
protected:
    // Counts a camera only if its component is enabled and its object is active, so a camera under
    // a hidden parent is left out.
    std::vector<std::string> DrawingCameras() const {
        std::vector<std::string> names;
        for (const Camera* camera : scene->root().FindAllInChildren<Camera>()) {
            if (camera->activeAndEnabled()) names.push_back(camera->object().name());
        }
        return names;
    }
};

TEST_F(ArSessionTest, OneCameraDrawsAtATimeAndFollowsTheDevice) {
    Launch();
    EXPECT_THAT(DrawingCameras(), ElementsAre("StartupCamera"));
    EXPECT_FALSE(platform.arSession.running);

    // A phone draws with the AR camera and the editor with the development camera, yet both run
    // the session and both follow the device's pose.
    for (const auto& [host, name] : {std::pair{RuntimePlatform::Android, "ARCamera"},
                                     std::pair{RuntimePlatform::WindowsEditor, "DevCamera"}}) {
        platform.device.facts.platform = host;
        platform.arSession.devicePose = {};
        StoreSession();
        Restart();
        AwaitStartup();
        EXPECT_THAT(DrawingCameras(), ElementsAre(name));
        EXPECT_TRUE(platform.arSession.running);
        EXPECT_FALSE(platform.arSession.detectsPlanes);

        // The pose differs from the default in position and in roll. A roll of 90 degrees has to
        // read as landscape left.
        platform.arSession.devicePose = {{3, EYE_HEIGHT, 4}, RotationFromAngles({0, 0, 90})};
        Step();
        EXPECT_THAT(UI::CameraManager::instance->activeCamera->object().position(), StandsAt(3, 4));
        EXPECT_EQ(UI::CameraManager::instance->deviceOrientation(), Util::DeviceOrientation::LandscapeLeft);
    }
}

TEST_F(ArSessionTest, TheSelfieCameraTracksFacesUntilTheWorldCameraReturns) {
    LaunchSignedIn();
    VantleARManager& session = *VantleARManager::instance;
    std::vector<std::string> events;
    Handle<AR::Face> face;
    session.OnFacesAdded.Add(*this, [&](const AR::Faces& faces) {
        events.push_back("added " + faces.begin()->first);
        face = faces.begin()->second;
    });
    session.OnFacesRemoved.Add(
        *this, [&](const AR::Faces& faces) { events.push_back("removed " + faces.begin()->first); });
    platform.arSession.facesInView = {{"ana", {}}};

    session.SetCameraFacingDirection(VantleARCameraFacingDirection::User);
    // The repeated request must change nothing: the event list further down holds a single "added
    // ana".
    session.SetCameraFacingDirection(VantleARCameraFacingDirection::User);
    Step();
    // Moves the face after it was added, to show that its object follows on the next step.
    platform.arSession.facesInView[0].pose.position = {0, EYE_HEIGHT, 0.5f};
    Step();
    ASSERT_TRUE(face);
    EXPECT_THAT(face->object().position(), StandsAt(0, 0.5));
    EXPECT_EQ(face->object().component<MeshRenderer>()->mesh(), "face");
    EXPECT_EQ(platform.arSession.trackingMode, ArSession::TrackingMode::RotationOnly);
    // The face is half a unit away, so the world camera's near plane of 1 would cut it off.
    EXPECT_EQ(UI::CameraManager::instance->arCamera->nearClipPlane, 0.01f);

    session.SetCameraFacingDirection(VantleARCameraFacingDirection::World);
    Step();
    EXPECT_THAT(events, ElementsAre("added ana", "removed ana"));
    // The handle empties once the face's object is gone, so the removal is more than an event.
    EXPECT_FALSE(face);
    EXPECT_FALSE(platform.arSession.tracksFaces);
    EXPECT_EQ(platform.arSession.trackingMode, ArSession::TrackingMode::PositionAndRotation);
    EXPECT_EQ(UI::CameraManager::instance->arCamera->nearClipPlane, 1);
}

TEST_F(ArSessionTest, AHeldSpotFollowsItsAnchorAndOutlivesARestartOfTheSession) {
    LaunchInTheWorld();
    const Handle<Spot> spot = SpotTracker::instance->CreateSpotAtCurrentLocation("spot");
    Step();
    ASSERT_EQ(platform.arSession.anchors.size(), 1u);
    // Moves the anchor rather than the spot. The spot has to follow by the same 1 along x and end
    // at (1, 5).
    platform.arSession.anchors.begin()->second.position.x += 1;
    Step();
    VantleARManager::instance->RestartSessionDelayed();
    // The restart is delayed, so the time has to pass before the anchors are gone. The spot must
    // keep its last place without them.
    Run(1.1);
    EXPECT_TRUE(platform.arSession.anchors.empty());
    EXPECT_THAT(spot->object().position(), StandsAt(1, 5));
}

TEST_F(ArSessionTest, HidingCoversPinnedAndHeldSpotsAlsoOneThatIsPinnedMeanwhile) {
    LaunchInTheWorld();
    const Spot& pinned = Publish("pinned", SpotDocument(0, 10));
    const Spot& held = *SpotTracker::instance->CreateSpotAtCurrentLocation("spot");
    Step();
    VantleARManager::instance->HideAugmentedRealityContent();
    EXPECT_FALSE(pinned.object().activeInHierarchy());
    EXPECT_FALSE(held.object().activeInHierarchy());

    // Walking this far makes the held spot lose its anchor while the content is hidden. That
    // change must not make it visible again, and the later call to show everything has to reach it
    // too.
    WalkTo(0, 60);
    EXPECT_FALSE(held.anchored());
    EXPECT_FALSE(held.object().activeInHierarchy());
    VantleARManager::instance->ShowAugmentedRealityContent();
    EXPECT_TRUE(pinned.object().activeInHierarchy());
    EXPECT_TRUE(held.object().activeInHierarchy());
}

}  // namespace
}  // namespace Vantle::Testing
