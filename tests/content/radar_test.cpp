/*
 * Runs the whole app against a fake server and checks which items get a radar pin, where the pins
 * sit and how they look. Documents arrive through Publish or the point of interest source, the
 * test moves the device by setting its pose, and after some scene time it reads the pins back by
 * id. Settings that go through config are made before the launch.
 */
#include "content/pois/point_of_interest_source.h"
#include "content/radar/radar_manager.h"
#include "content/radar/radar_pin.h"
#include "content/spots/spot_tracker.h"
#include "support/app_test.h"
#include "support/spot_documents.h"
#include "web/vantle_web_view.h"

namespace Vantle::Testing {
namespace {

using testing::UnorderedElementsAre;

struct RadarTest : AppTest {
    UI::RadarManager& radar() { return *UI::RadarManager::instance; }
    void Publish(const std::string& id, double east, double north, const Json& more = Json::object()) {
        Json document = PlacedDocument(id, "spot", east, north);
        document.update(more);
        server.Added("spots", id, document);
    }
    Json CreatedAgo(int seconds) {
        return {{"createdAt", (scene->now() - std::chrono::seconds(seconds)).time_since_epoch().count()}};
    }
    std::vector<std::string> Pinned() {
        std::vector<std::string> ids;
        for (const auto& pin : radar().radarPins) ids.push_back(pin->placeable->id);
        // The container must hold exactly the listed pins, so a pin that left the list but stayed
        // in the scene is noticed.
        EXPECT_EQ(radar().radarPinContainer->object().childCount(), ids.size());
        return ids;
    }
    UI::RadarPin& Pin(const std::string& id) {
        // For an id without a pin the search gives the end, the index equals the size, and at
        // throws.
        return *radar().radarPins.at(
            std::ranges::find(radar().radarPins, id, [](auto& pin) { return pin->placeable->id; }) -
            radar().radarPins.begin());
    }
    void StandAt(float east, float north) {
        platform.arSession.devicePose.position = {east, EYE_HEIGHT, north};
    }
};

TEST_F(RadarTest, PinsComeAndGoWithRangeAndDocuments) {
    LaunchInTheWorld();
    // The radar reaches 256 metres. An item's own range can shorten that, as 50 does at 60 metres,
    // but 1000 does not extend it, and 0 sets no limit.
    Publish("edge", 0, 255.9);
    Publish("beyond", 0, -256.1);
    Publish("short range", 60, 0, {{"range", 50}});
    Publish("no range", -200, 0, {{"range", 0}});
    Publish("long range", 300, 0, {{"range", 1000}});
    Tracking::PointOfInterestSource::instance->Merge(
        {PlacedDocument("poi", "poi:zillow", 5, 5), PlacedDocument("no range", "poi:zillow", 9, 9)});
    Run(1.5);
    EXPECT_THAT(Pinned(), UnorderedElementsAre("edge", "no range", "poi"));
    // The id came from both sources, and the spot wins over the point of interest.
    EXPECT_EQ(Pin("no range").placeable->type(), "spot");

    server.Removed("spots", "edge");
    Tracking::PointOfInterestSource::instance->Merge(Json::array());
    // From here "beyond" is about 253.4 metres away and "short range" about 48.1, so both come
    // within reach, while "long range" is still 288 metres off.
    StandAt(12, -3);
    Run(0.6);
    EXPECT_THAT(Pinned(), UnorderedElementsAre("beyond", "short range", "no range"));
}

TEST_F(RadarTest, ASpotWaitsForItsLook) {
    config.Set("placeables.spawnInterval", 10);
    LaunchInTheWorld();
    Publish("a", 0, 10);
    Run(1);
    EXPECT_TRUE(Pinned().empty());
    Run(10);
    EXPECT_EQ(Pinned().size(), 1);
}

TEST_F(RadarTest, PinsFollowTheCameraAndStayWithinTheRim) {
    config.Set("radar.unitsPerMetre", 2);
    LaunchInTheWorld();
    Publish("near", 10, 0);
    Publish("far", -120, 163);
    Run(1);
    StandAt(0, 3);
    platform.arSession.devicePose.rotation = RotationFromAngles({20, 70, 0});
    Run(0.1);
    const float rim = radar().radarPinContainer->size().x / 2;
    // Seen from (0, 3), "near" lies at (10, -3) metres, which 2 units per metre turn into (20,
    // -6). "far" lies at (-120, 160), 200 metres away in the direction (-0.6, 0.8), and is held at
    // the rim.
    EXPECT_LT(glm::distance(Pin("near").rect->anchoredPosition(), {20, -6}), 0.1);
    EXPECT_LT(glm::distance(Pin("far").rect->anchoredPosition(), rim * Vec2(-0.6, 0.8)), 0.1);
    // The container turns by the heading of 70 degrees alone. The pitch of 20 has no part in it.
    EXPECT_NEAR(radar().radarPinContainer->angles().z, 70, 0.01);
}

TEST_F(RadarTest, OnlyYoungItemsAreHighlightedAndOnlyForAWhile) {
    LaunchInTheWorld();
    radar().newPlaceableHighlightTimeout = 10;
    Publish("young", 0, 10, CreatedAgo(298));
    Publish("old", 0, 11, CreatedAgo(301));
    Publish("undated", 0, 12);
    // "young" is now 307 seconds old, past the age at which "old" was refused, and still
    // highlighted: age counts when the pin appears, and the timeout of 10 seconds runs from there.
    Run(9);
    for (const std::string id : {"young", "old", "undated"}) {
        EXPECT_EQ(Pin(id).highlightGraphic->active(), id == "young") << id;
        EXPECT_EQ(Pin(id).regularGraphic->active(), id != "young") << id;
    }
    Run(2);
    EXPECT_TRUE(Pin("young").regularGraphic->active() && !Pin("young").highlightGraphic->active());
}

TEST_F(RadarTest, ItsButtonOpensTheMap) {
    LaunchInTheWorld();
    Click("Radar/Button");
    Run(1.5);
    EXPECT_EQ(UI::VantleWebView::instance->path, "/share/location");
}

}  // namespace
}  // namespace Vantle::Testing
