/*
 * Checks the flat local frame against an exact geodesic, then the placing of scene objects by
 * latitude and longitude. The placement tests move the camera and the GPS reading independently:
 * movement that both agree on leaves content where it is, while a disagreement shifts it.
 * Positions are metres east and north.
 */
#include <GeographicLib/Geodesic.hpp>

#include "platform/placement/location_placement.h"
#include "platform/placement/location_provider.h"
#include "platform/placement/placement_manager.h"
#include "support/spots_fixture.h"

namespace Vantle::Testing {
namespace {

TEST(LocalFrame, AgreesWithTheGeodesicAtAnyLatitudeAndAcrossTheDateLine) {
    // The origins include hard spots: 179.999 lies within 100 m of the date line and 89.999 about
    // 111 m from the pole, so some of the 500 m paths cross them.
    for (const Location& origin : {Location(0, 0), Location(52.52, 13.405), Location(-33.9, 179.999),
                                   Location(64, -179.9999), Location(89.999, 40)}) {
        for (const double azimuth : {0.0, 45.0, 90.0, 200.0, 270.0}) {
            Location there;
            GeographicLib::Geodesic::WGS84().Direct(origin.latitude, origin.longitude, azimuth, 500,
                                                    there.latitude, there.longitude);
            const auto [east, north] = LocalFrame(origin).OffsetOf(there);
            EXPECT_NEAR(east, 500 * std::sin(glm::radians(azimuth)), 0.01) << origin.latitude;
            EXPECT_NEAR(north, 500 * std::cos(glm::radians(azimuth)), 0.01) << origin.latitude;
        }
    }
}

// Half the circumference is about 20,000 km; longitudes folded the wrong way could make the two
// points seem close.
TEST(LocalFrame, TheFarSideOfTheEarthIsNotNear) {
    EXPECT_GT(HorizontalDistance({0, 0}, {0, 180}), 19'000'000);
}

class PlacementTest : public SceneTest {
protected:
    // The camera is assigned before the scene begins, and the run gives the provider time for a
    // first reading, which Pin() relies on.
    PlacementTest() {
        auto& provider =
            scene->root().Add<PositionProvider>(std::make_unique<DeviceLocationProvider>(platform.location));
        manager.camera = camera;
        scene->Begin();
        provider.provider().Start();
        Run(1.1);
    }

    // Passing options replaces the default as a whole, so a test that names another option does
    // not get the 0.9 smoothing. The listener is added before the location, so that the
    // initialization is counted.
    SceneObject& Pin(double east, double north, PlacementOptions options = {.movementSmoothing = 0.9f}) {
        Location location = FromHome(east, north);
        location.altitudeMode = AltitudeMode::Ignore;
        SceneObject& object = scene->root().CreateChild("Pinned");
        auto& placement = object.Add<LocationPlacement>(options);
        placement.OnObjectInitialized.Add(*this, [this] { ++initialized; });
        placement.setLocation(location);
        Step();
        return object;
    }

    void ReadGps(double east, double north) {
        const Location there = FromHome(east, north);
        platform.location.position = {there.latitude, there.longitude};
        const auto& provider = PositionProvider::instance->provider();
        const auto before = provider.currentLocation().timestamp;
        // Waits for a new timestamp rather than a new position, so a repeated reading at the same
        // spot also ends the wait.
        ASSERT_TRUE(RunUntil([&] { return provider.currentLocation().timestamp != before; }));
    }

    SceneObject& camera = scene->root().CreateChild("Camera");
    PlacementManager& manager = scene->root().Add<PlacementManager>();
    int initialized = 0;
};

TEST_F(PlacementTest, ContentRestsWhileTheUserWalksAndThroughRestarts) {
    const SceneObject& object = Pin(30, 40);
    EXPECT_THAT(object.position(), StandsAt(30, 40));
    const Vec3 first = object.position();

    for (const float east : {10.0f, 20.0f, 30.0f}) {
        manager.Restart();
        camera.setPosition({east, 2, 0});
        Run(0.3);
        EXPECT_EQ(object.position(), first);
        // The camera has moved but the last reading is still the old one, so the walk since then
        // has to be taken into account.
        EXPECT_THAT(Pin(-5, 5).position(), StandsAt(-5, 5)) << "pinned between two readings";
        ReadGps(east, 0);
        EXPECT_EQ(object.position(), first);
    }
    // One for the first object and one for each pinned in the loop; restarts do not initialize
    // again.
    EXPECT_EQ(initialized, 4);
}

TEST_F(PlacementTest, ACorrectionGlidesAlsoWhileSwitchedOffAndALeapDoesNot) {
    SceneObject& object = Pin(0, 10);
    object.setActive(false);
    ReadGps(4, 0);
    // The reading moved 4 m east under a still camera, so the object heads for -4, but has covered
    // less than a metre so far.
    EXPECT_THAT(object.position().x, testing::AllOf(testing::Lt(0), testing::Gt(-1)));
    Run(3);
    EXPECT_THAT(object.position(), StandsAt(-4, 10));

    ReadGps(0, 300);
    // 10 - 300 = -290, reached at once: a correction this large is not smoothed.
    EXPECT_THAT(object.position(), StandsAt(0, -290));
    EXPECT_EQ(initialized, 1);
}

TEST_F(PlacementTest, TheUpdateLimitAndTheAverageBeginAgainWithARestart) {
    const SceneObject& limited = Pin(0, 0, {.maxNumberOfLocationUpdates = 1});
    const SceneObject& averaged = Pin(0, 0, {.useMovingAverage = true});
    manager.Restart();
    ReadGps(2, 0);
    ReadGps(6, 0);
    // The limit of one update keeps the first reading, 2; the average of 2 and 6 is 4.
    EXPECT_THAT(limited.position(), StandsAt(-2, 0));
    EXPECT_THAT(averaged.position(), StandsAt(-4, 0));

    manager.Restart();
    ReadGps(9, 0);
    // Had the restart kept the old state, these would stand at -2 and at -17/3, the mean of 2, 6
    // and 9.
    EXPECT_THAT(limited.position(), StandsAt(-9, 0));
    EXPECT_THAT(averaged.position(), StandsAt(-9, 0));
}

}  // namespace
}  // namespace Vantle::Testing
