/*
 * Tests beams that the user sends, which wait in front of the view, fly off and shrink, and beams
 * that are received, which become spots. Sending goes through the manager, and Send returns a
 * handle to the beam just made, so a test can follow it while a later one is under way.
 */
#include "content/beams/beam_manager.h"
#include "content/spots/spot_tracker.h"
#include "support/app_test.h"

namespace Vantle::Testing {
namespace {

using testing::ElementsAre;

struct BeamsTest : AppTest {
    Handle<PlaceableObject> Send() {
        UI::BeamManager::instance->SendBeam();
        return UI::BeamManager::instance->beamPlaceable;
    }
};

TEST_F(BeamsTest, ABeamWaitsThenFliesAlongTheViewOfItsSendingAndShrinks) {
    LaunchInTheWorld();
    platform.arSession.devicePose.rotation = RotationFromAngles({0, 90, 0});
    Step();
    const auto beam = Send();
    const SceneObject& flying = beam->object();
    Step();
    // Turning back after the sending must not bend the flight, which still goes east.
    platform.arSession.devicePose.rotation = NO_ROTATION;
    Run(2.9);
    EXPECT_TRUE(beam->HasRepresentation());
    EXPECT_NEAR(flying.position().x, 5, 1e-3);
    EXPECT_THAT(platform.sound.played, ElementsAre("beam-place"));

    ASSERT_TRUE(RunUntil([&] { return platform.sound.played.back() == "beam-send"; }, 0.2));
    EXPECT_NEAR(flying.position().x, 8, 1e-3);
    EXPECT_FLOAT_EQ(flying.localScale().x, 0.96f);
    const auto second = Send();
    // Starts at 2 because the wait above ran the first frame of the flight. A steady loss of 0.04
    // would reach zero at frame 25, whereas a factor of 0.96 leaves about 0.07 after 64 frames.
    for (int frame = 2; frame < 65; ++frame) Step();
    EXPECT_GT(flying.localScale().x, 0);
    Run(5);
    EXPECT_LT(glm::distance(flying.position(), {200, EYE_HEIGHT, 0}), 1e-2);
    EXPECT_LT(glm::distance(second->object().position(), {0, EYE_HEIGHT, 200}), 1e-2);
    // Scales do not go below zero, so a sum of zero means that both are zero.
    EXPECT_EQ(flying.localScale() + second->object().localScale(), Vec3(0));
}

TEST_F(BeamsTest, AFlightEndsQuietlyWhenItsBeamIsGone) {
    LaunchInTheWorld();
    Send()->Vanish();
    // Runs past the wait and into the flight, which then finds its beam gone.
    Run(4);
    EXPECT_EQ(TakeExceptions(), 0);
}

TEST_F(BeamsTest, AReceivedBeamBecomesASpot) {
    LaunchInTheWorld();
    UI::BeamManager::instance->ReceiveBeam("b1");
    Run(0.2);
    const Spot* spot = SpotTracker::instance->spots.Find("b1");
    ASSERT_TRUE(spot);
    EXPECT_EQ(spot->representation->type, "beam");
    EXPECT_EQ(server.Calls("beams:placeBeam").at(0).first()["spot"]["type"], "beam");
}

}  // namespace
}  // namespace Vantle::Testing
