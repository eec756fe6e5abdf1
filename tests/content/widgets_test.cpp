/*
 * Checks the small displays around the world view: the notice about a missing position, the
 * coordinates, the counter, the debug list and the labels. Tests set the configuration before the
 * launch where a widget depends on it, then raise tracker events or send spot documents, and read
 * the widgets' text and visibility by their path in the scene.
 */
#include "engine/widgets.h"
#include "content/pois/point_of_interest_source.h"
#include "content/widgets/display_scripts.h"
#include "engine/renderer.h"
#include "location/gps_location_tracker.h"
#include "support/spots_fixture.h"

namespace Vantle::Testing {
namespace {

class WorldWidgetsTest : public SpotsFixture {
protected:
    std::string TextOf(const std::string& widget) const {
        return Get<TextWidget>("WorldWidgets/" + widget).text();
    }
    static Json Named(const std::string& name) {
        return SpotDocument(0, 10, {{"properties", {{"name", name}}}});
    }
};

TEST_F(WorldWidgetsTest, TheNoticeShowsWhileThereIsNoPosition) {
    LaunchInTheWorld();
    auto& tracker = *Locations::GpsLocationTracker::instance;
    const auto shown = [&] { return Shown("WorldWidgets/LocationOff/Notice"); };
    EXPECT_FALSE(shown());
    // A position within about 0.0005 degrees of zero in both coordinates, whatever the sign,
    // counts as no position. One coordinate of 0.0006 is enough to hide the notice.
    tracker.OnLocationUpdated.Raise({.latitude = 0.0004, .longitude = -0.0005}, {});
    EXPECT_TRUE(shown());
    tracker.OnLocationUpdated.Raise({.latitude = 0.0006}, {});
    EXPECT_FALSE(shown());

    using enum LocationServiceStatus;
    // The order matters: Initializing keeps what was there before, so it leaves the notice hidden
    // at first and visible after Failed.
    for (const auto& [status, expected] : {std::pair{Initializing, false},
                                           {Failed, true},
                                           {Initializing, true},
                                           {Running, false},
                                           {Stopped, true}}) {
        tracker.OnLocationServiceStatusChanged.Raise(status);
        EXPECT_EQ(shown(), expected) << static_cast<int>(status);
    }
}

TEST_F(WorldWidgetsTest, CoordinatesReadInTheDevicesLanguage) {
    config.Set("developer.showCoordinates", true);
    platform.device.facts.decimalSeparator = ",";
    LaunchInTheWorld();
    EXPECT_EQ(TextOf("Coordinates/Latitude"), "52,52 Lat");
    EXPECT_EQ(TextOf("Coordinates/Longitude"), "13,405 Lon");
}

TEST_F(WorldWidgetsTest, TheCounterAddsSpotsAndPointsOfInterestAndIgnoresUnknownRemovals) {
    LaunchInTheWorld();
    server.Removed("spots", "never-added");
    Run(0.1);
    EXPECT_FALSE(Shown("WorldWidgets/Counter"));

    Publish("a", Named("A"));
    // A second document for the same id does not raise the count.
    server.Added("spots", "a", Named("A again"));
    Run(0.1);
    EXPECT_TRUE(Shown("WorldWidgets/Counter"));
    EXPECT_EQ(TextOf("Counter"), "1");

    auto& updated = Tracking::PointOfInterestSource::instance->OnUpdated;
    updated.Raise({{"x", nullptr}, {"y", nullptr}});
    // An update replaces the earlier points of interest instead of adding to them: one spot and
    // "z" make 2, not 4.
    updated.Raise({{"z", nullptr}});
    EXPECT_EQ(TextOf("Counter"), "2");

    // The counter hides although the last update still held a point of interest.
    server.CloseNormally();
    Run(0.1);
    EXPECT_FALSE(Shown("WorldWidgets/Counter"));
}

TEST_F(WorldWidgetsTest, TheDebugButtonTogglesTheListOfSpots) {
    config.Set("developer.showDebugButton", true);
    LaunchInTheWorld();
    Publish("2", Named("Mill"));
    Publish("1", Named("Dam"));
    EXPECT_EQ(TextOf("SpotList"), "");
    Click("Developer/Administrators/DebugToggle");
    // The list follows the order of arrival, neither the ids nor the names, which would both put
    // "Dam" first.
    EXPECT_EQ(TextOf("SpotList"), "Mill\nDam\n");
    server.Removed("spots", "2");
    Run(0.1);
    EXPECT_EQ(TextOf("SpotList"), "Dam\n");
    Click("Developer/Administrators/DebugToggle");
    EXPECT_EQ(TextOf("SpotList"), "");
}

TEST_F(WorldWidgetsTest, OnlyAnItemGetsALabel) {
    config.Set("effects.showLabels", true);
    LaunchInTheWorld();
    // A label on an object that is no item must create no child.
    const SceneObject& bare = scene->Instantiate([](SceneObject& object) { object.Add<VantleLabel>(); });
    const SceneObject& item = Publish("a", Named("Mill")).object();
    Step();
    EXPECT_EQ(item.Get("Label").component<TextMesh>()->text(), "Mill");
    EXPECT_GT(item.Get("Label").position().y, item.position().y + 1);
    EXPECT_EQ(bare.childCount(), 0);
}

}  // namespace
}  // namespace Vantle::Testing
