/*
 * Tests how items react to the user's distance, view and contact: they hide, dissolve, vanish,
 * grow, wander or shrink. A spot is published with a certain look, the user is walked or turned,
 * and after some frames the test reads the scale, the material or the active state. Several tests
 * also cast a ray through the middle of the screen, because an item that has gone from sight must
 * not catch taps either. Others hide the content for a while and check that the effect finds its
 * way back.
 */
#include <glm/gtx/component_wise.hpp>

#include "ar/camera_manager.h"
#include "content/activation/activate_vantle.h"
#include "content/effects/fader_singleton.h"
#include "content/effects/hide_on_contact_with_camera.h"
#include "content/effects/hide_outside_range.h"
#include "content/placeables/placeables_manager.h"
#include "content/placeables/vantle_animations.h"
#include "support/spots_fixture.h"

namespace Vantle::Testing {
namespace {

class EffectsTest : public SpotsFixture {
protected:
    SceneObject& PublishLook(const std::string& look, double north) {
        // The name of the look also serves as the id of the spot, which is how a test can remove
        // it later.
        SceneObject& object =
            Publish(look, SpotDocument(0, north, {{"appearance", {{"representation", look}}}}))
                .representation->object();
        Run(0.1);
        return object;
    }
    void Turn(float heading) { platform.arSession.devicePose.rotation = RotationFromAngles(UP * heading); }
    bool SomethingToTapAhead() {
        const Camera& camera = *UI::CameraManager::instance->activeCamera;
        // Tells something about the item only while it lies straight ahead of the camera.
        return scene->physics()
            .RayCast(camera.ScreenPointToRay(Vec2(camera.pixelSize()) / 2.0f), CLICKABLE_LAYER)
            .has_value();
    }
};

TEST_F(EffectsTest, AnItemHidesBeyondItsRangeAndAMargin) {
    LaunchInTheWorld();
    Spot& spot = Publish("ranged", SpotDocument(0, 20, {{"range", 10}}));
    // A range of 0 means no limit, so even 100 metres away it stays.
    const Spot& unlimited = Publish("unlimited", SpotDocument(100, 0, {{"range", 0}}));
    Run(0.3);
    EXPECT_FALSE(spot.representation->object().active()) << "at once, and without an animation";
    EXPECT_FALSE(unlimited.hidden);

    // The item hides beyond its range plus a margin of about 2 but returns only within the range
    // itself, which keeps it from flickering at the edge. At 11.0 it is still hidden from the
    // start, at 9.9 it appears, at 11.9 it stays and at 12.1 it hides.
    for (const auto& [distance, hidden] :
         {std::pair{11.0, true}, {9.9, false}, {11.9, false}, {12.1, true}}) {
        WalkTo(0, 20 - distance);
        Run(0.2);
        EXPECT_EQ(spot.hidden, hidden) << distance;
        EXPECT_EQ(SomethingToTapAhead(), !hidden) << distance;
    }
    // The hiding at the start had no animation, so only the step to 12.1 counts.
    EXPECT_EQ(spot.animations()->animator->TimesTriggered("Hide"), 1);
}

TEST_F(EffectsTest, TheDistanceReadsToOneDecimalInTheDevicesLanguage) {
    config.Set("effects.showDistances", true);
    platform.device.facts.decimalSeparator = ",";
    LaunchInTheWorld();
    auto& range =
        *Publish("ranged", SpotDocument(0, 20, {{"range", 50}})).object().component<HideOutsideRange>();
    // 12.25 is an exact tie and goes to the even digit, 12.2. The float nearest to 12.35 lies
    // slightly above it and gives 12.4. A whole number loses its decimal.
    for (const auto& [distance, text] : {std::pair{12.25f, "12,2m"}, {12.35f, "12,4m"}, {7.0f, "7m"}}) {
        range.SetVisibility(distance);
        EXPECT_EQ(range.distanceDisplay->text(), text);
    }
}

TEST_F(EffectsTest, ADissolvingLookFollowsTheDistanceAndCannotBeTappedOnceGone) {
    LaunchInTheWorld();
    const auto& mesh = *PublishLook("dissolving", 15).FindInChildren<MeshRenderer>();
    // From the near plane, a metre ahead. The last two steps leap over the zone.
    for (const auto& [distance, amount] :
         {std::pair{4.0, 0.5f}, {2.0, 1.0f}, {4.5, 0.25f}, {9.0, 0.0f}, {2.0, 1.0f}, {9.0, 0.0f}}) {
        // The values fit a rise from 0 at five metres to 1 at three: (5 - 4.5) / 2 = 0.25. A jump
        // across that zone must still set the end value.
        WalkTo(0, 14 - distance);
        EXPECT_NEAR(mesh.material().floats.at("_DissolveAmount"), amount, 0.02) << distance;
        // A partly dissolved item can still be tapped.
        EXPECT_EQ(SomethingToTapAhead(), amount < 1) << distance;
    }
    EXPECT_FLOAT_EQ(mesh.material().floats.at("_DissolveDelay"), 0.6f);
}

TEST_F(EffectsTest, AShyLookIsGoneWithinSixMetres) {
    LaunchInTheWorld();
    const SceneObject& look = PublishLook("shy", 15);
    for (const double distance : {6.2, 5.8, 6.2, 3.0}) {
        WalkTo(0, 14 - distance);
        EXPECT_EQ(look.active(), distance > 6) << distance;
        EXPECT_EQ(SomethingToTapAhead(), distance > 6) << distance;
    }
    server.Removed("spots", "shy");
    Run(0.1);
    // The look was hidden when its spot went, so the fader must drop it from its list as well.
    EXPECT_THAT(FaderSingleton::Instance->deactivatedVantles, testing::IsEmpty());
}

TEST_F(EffectsTest, ALookGrowsAndTellsItsDistanceWhileInSight) {
    LaunchInTheWorld();
    const SceneObject& look = PublishLook("growing", 20);
    const auto& label = *look.Get("Distance").component<TextMesh>();
    // A tenth of a second after publishing, the growth is still under way.
    EXPECT_THAT(look.localScale().x, testing::AllOf(testing::Gt(1), testing::Lt(10)));
    Run(0.2);
    EXPECT_NEAR(look.localScale().x, 10, 0.02);
    EXPECT_TRUE(label.activeAndEnabled());
    EXPECT_EQ(label.text(), "20m");

    Turn(90);
    Run(0.4);
    // Out of sight the size returns to exactly 1.
    EXPECT_EQ(look.localScale(), Vec3(1));
    EXPECT_FALSE(label.activeAndEnabled());

    // The user turns away while a page hides the content.
    Turn(0);
    Run(0.4);
    PlaceablesManager::instance->HidePlaceables();
    Turn(90);
    Run(0.1);
    PlaceablesManager::instance->ShowPlaceables();
    Run(0.1);
    // The turn happened while the look was hidden. On its return it must notice that it is out of
    // sight instead of keeping the size it had.
    EXPECT_EQ(look.localScale(), Vec3(1));
    EXPECT_FALSE(label.activeAndEnabled());
}

TEST_F(EffectsTest, TheWandererKeepsToItsBoxAndWandersOnAfterBeingHidden) {
    LaunchInTheWorld();
    const SceneObject& look = PublishLook("wanderer", 30);
    const auto& animator = *look.Get("Body/Figure").component<Animator>();
    // Interrupts the wandering, which has to resume by itself when the content is shown again.
    PlaceablesManager::instance->HidePlaceables();
    Run(1);
    PlaceablesManager::instance->ShowPlaceables();

    float way = 0;
    for (int frame = 0; frame < 1500; ++frame) {
        const Vec3 before = look.position();
        Step();
        const Vec3 step = look.position() - before;
        way += glm::length(step);
        // The largest offset along an axis from the starting point: the box reaches 3 to each
        // side, with a little tolerance.
        ASSERT_LT(glm::compMax(glm::abs(look.position() - Vec3(0, 0.9f, 30))), 3.05f);
        ASSERT_LT(glm::length(step), 0.1f) << "it never leaps";
        // It may stand still at times, but must not slide along without its walking animation.
        if (step != Vec3(0)) {
            ASSERT_TRUE(animator.GetBool("IsWalking"));
        }
    }
    // Without this, a figure that never moved would pass the checks above.
    EXPECT_GT(way, 1);
}

TEST_F(EffectsTest, ContactWithTheCameraShrinksAnObjectAndLeavingStartsItsGrowthAnew) {
    LaunchInTheWorld();
    SceneObject& object = scene->Instantiate([](SceneObject& made) {
        // Contact begins about two metres from the camera, so 1.9 is inside and 2.1 outside.
        made.setPosition({0, EYE_HEIGHT, 1.9f});
        made.Add<Locations::HideOnContactWithCamera>();
    });
    Run(0.3);
    // Half of the 0.6 seconds that a full shrink takes.
    EXPECT_NEAR(object.localScale().x, 0.5, 0.04);
    object.setPosition({0, EYE_HEIGHT, 2.1f});
    Step();
    // The growth starts from zero, not from the half size reached before.
    EXPECT_LT(object.localScale().x, 0.05);
    Run(0.6);
    EXPECT_EQ(object.localScale(), Vec3(1));
    object.setPosition({0, EYE_HEIGHT, 1});
    Run(0.62);
    EXPECT_EQ(object.localScale(), Vec3(0));
}

}  // namespace
}  // namespace Vantle::Testing
