/*
 * Follows one nearby user from the first tracking subscription through appearing, walking and
 * leaving, with server documents as input and the tracker's map and the target's scene object as
 * results.
 */
#include "content/targets/moving_target_tracker.h"
#include "support/app_test.h"
#include "support/spot_documents.h"

namespace Vantle::Testing {
namespace {

using MovingTargetsTest = AppTest;

TEST_F(MovingTargetsTest, AnotherUserAppearsWalksAndLeaves) {
    LaunchInTheWorld();
    EXPECT_EQ(
        JsonText(server.Subscriptions("tracking:targetsNearby").at(0).first()),
        R"({"position":{"type":"Point","coordinates":["13.405","52.52"]},"type":"user","maxDistance":500})");

    Json mira = PlacedDocument("mira", "user", 0, 20);
    // Neither a document without a target type nor one with the kind "drone" creates a target, so
    // the map ends up with mira alone.
    server.Added("tracking", "no target", mira);
    mira["target"]["type"] = "drone";
    server.Added("tracking", "unknown kind", mira);
    mira["target"]["type"] = "user";
    mira["appearance"]["preview"]["uri"] = "http://server.test/mira.png";
    server.Added("tracking", "mira", mira);
    Run(0.5);
    const auto& targets = Tracking::MovingTargetTracker::instance->movingTargets;
    ASSERT_EQ(targets.size(), 1);
    const auto target = targets.at("mira");
    EXPECT_TRUE(target->HasRepresentation());
    EXPECT_NEAR(target->object().position().z, 20, 0.1);

    // The clearing of appearance does not take the preview away. "stranger" was never added, so
    // its change and later removal must have no effect.
    server.Changed("tracking", "mira", PlacedDocument("mira", "user", 12, 20), Json::array({"appearance"}));
    server.Changed("tracking", "stranger", mira);
    Run(5);
    EXPECT_NEAR(target->object().position().x, 12, 0.5);
    EXPECT_TRUE(target->previewUri);

    server.Removed("tracking", "stranger");
    server.Removed("tracking", "mira");
    Run(0.1);
    EXPECT_TRUE(targets.empty());
    // The handle turns false once its target is destroyed.
    EXPECT_FALSE(target);
}

}  // namespace
}  // namespace Vantle::Testing
