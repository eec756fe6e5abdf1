/*
 * Checks how placed items take in server documents, choose a look, hide and show, group by type
 * and queue for loading. Most tests publish a spot in a launched world, send partial changes and
 * inspect the live object, so fields absent from a change must keep their values. The queue is
 * tested on its own, with jobs that record their start instead of loading anything.
 */
#include "content/placeables/placeables_manager.h"
#include "content/placeables/vantle_animations.h"
#include "support/spots_fixture.h"

namespace Vantle::Testing {
namespace {

using testing::ElementsAre;

class PlaceableTest : public SpotsFixture {
protected:
    PlaceableTest() { LaunchInTheWorld(); }

    // Casts a ray straight ahead from eye height at the origin, so the item must stand due north,
    // as SpotDocument(0, 10) places it.
    bool Hittable() {
        return scene->physics().RayCast({{0, EYE_HEIGHT, 0}, FORWARD}, "Clickable").has_value();
    }
};

TEST_F(PlaceableTest, TheDocumentIsReadAndWrittenBackInOrder) {
    // Shared by the input and the expected output, which pins both the values and the order of the
    // fields.
    const std::string rest =
        R"("range":12.3,"showOnMaps":false,"properties":{"name":"Fox","uri":"http://a/b"},)"
        R"("layers":[{"_id":"g1","type":"group"}],"appearance":{"preview":{"uri":"http://a/p"},)"
        R"("representation":"picture"},"creator":{"_id":"u2","username":"mira","avatar":"http://a/m"}})";
    Spot& spot = Publish("s", *ParseJson(R"({"type":"spot","createdAt":{"$date":5000},)"
                                         R"("geometry":{"type":"Point","coordinates":[13.405,52.52]},)" +
                                         rest));
    // Writing back adds the id, turns the coordinates into strings and leaves createdAt out.
    EXPECT_EQ(
        JsonText(spot.json()),
        R"({"_id":"s","type":"spot","geometry":{"type":"Point","coordinates":["13.405","52.52"]},)" + rest);
    EXPECT_EQ(spot.createdAt.time_since_epoch().count(), 5000);
    EXPECT_EQ(spot.location().label, "Fox");
    EXPECT_FALSE(spot.isOwn());

    // The username alone makes the spot the user's own. A preview address of blanks counts as
    // none, and the new appearance replaces the old one whole, so the field disappears from the
    // output.
    Change("s", {{"creator", {{"username", "ana"}}}, {"appearance", {{"preview", {{"uri", "  "}}}}}});
    EXPECT_TRUE(spot.isOwn());
    EXPECT_FALSE(spot.json().contains("appearance"));
    EXPECT_EQ(spot.range, 12.3f);
}

TEST_F(PlaceableTest, ValuesOfTheWrongTypeHarmNothing) {
    Spot& spot = Publish("s", SpotDocument(0, 10));
    for (const Json& value :
         {Json(), Json(1e300), Json("x"), Json::array({1}), Json({{"uri", 1}, {"name", {}}})}) {
        for (const char* key : {"createdAt", "geometry", "range", "showOnMaps", "properties", "layers",
                                "appearance", "creator"}) {
            // The bad value is also passed as the list of cleared fields, so that argument has to
            // tolerate wrong types too.
            server.Changed("spots", "s", {{key, value}}, value);
        }
        Run(0.2);
        EXPECT_TRUE(ParseJson(JsonText(spot.json())));
    }
    // A proper document must still move the spot after the bad ones.
    Change("s", SpotDocument(3, 4));
    EXPECT_THAT(spot.object().position(), StandsAt(3, 4));
}

TEST_F(PlaceableTest, TheLookFollowsTheRepresentationId) {
    Spot& spot = Publish("s", SpotDocument(0, 10, Appearance("", "no such look")));
    const Handle<Representation> first = spot.representation;
    // An unknown look falls back to the sphere.
    EXPECT_EQ(first->type, "sphere");
    Change("s", {{"range", 100}});
    // An unrelated change must keep the same representation rather than build an equal one.
    EXPECT_EQ(spot.representation, first);

    Change("s", Appearance("", "picture"));
    EXPECT_FALSE(first);
    EXPECT_EQ(spot.representation->type, "picture");
    Change("s", {}, Json::array({"appearance"}));
    EXPECT_EQ(spot.representation->type, "sphere");
    EXPECT_FALSE(spot.previewUri);
}

TEST_F(PlaceableTest, AHiddenItemCannotBeHitAndShowingCancelsAHideInTime) {
    Spot& spot = Publish("s", SpotDocument(0, 10));
    const Animator& animator = *spot.animations()->animator;
    spot.Hide(true);
    // Hiding starts with a short delay. Showing after 0.06 seconds falls within it, so the
    // animation is not triggered at all.
    Run(0.06);
    spot.Show();
    Run(0.2);
    EXPECT_EQ(animator.TimesTriggered("Hide"), 0);

    spot.Hide(true);
    Run(0.2);
    EXPECT_EQ(animator.state(), "Hide");
    // While the hide animation plays, the look is still active but can no longer be hit. The
    // second Hide neither restarts the animation nor keeps the look from being switched off.
    EXPECT_TRUE(spot.representation->object().active());
    EXPECT_FALSE(Hittable());
    spot.Hide(true);
    Run(0.2);
    EXPECT_EQ(animator.TimesTriggered("Hide"), 1);
    EXPECT_FALSE(spot.representation->object().active());

    // A look built while the item is hidden must start hidden.
    Change("s", Appearance("", "picture"));
    EXPECT_FALSE(Hittable());
    spot.Show();
    // The animator is fetched again because the earlier reference belonged to the replaced look.
    EXPECT_EQ(spot.animations()->animator->state(), "Show");
    EXPECT_TRUE(Hittable());
}

using GreenScreenTest = SpotsFixture;

TEST_F(GreenScreenTest, ItStaysWhereTheScenePutsItAndBelongsToNoLayer) {
    // Must be set before the launch, which is why this fixture does not launch in its constructor.
    config.Set("placeables.greenScreen", true);
    LaunchInTheWorld();
    const auto& screen = *scene->Get("GreenScreen").component<GreenScreenPlaceable>();
    const Vec3 position = screen.object().position();
    WalkTo(60, 0);
    EXPECT_LT(glm::length(position), 10);
    EXPECT_EQ(screen.object().position(), position);
    EXPECT_EQ(screen.object().parent(), &scene->root());
    EXPECT_EQ(screen.id, "greenscreen");
    EXPECT_TRUE(screen.layers.empty());
}

TEST_F(PlaceableTest, ItemsAreGroupedByType) {
    const Spot& spot = Publish("s", SpotDocument(0, 10));
    const Spot& stop = Publish("t", SpotDocument(0, 20, {{"type", "seq:hunt:treasure:stop"}}));
    // The group is the full type, so the stop, with its longer type, stays visible.
    PlaceablesManager::instance->Toggle("spot");
    Run(0.1);
    EXPECT_FALSE(spot.object().activeInHierarchy());
    EXPECT_TRUE(stop.object().activeInHierarchy());
    EXPECT_THAT(stop.layers.ids(), ElementsAre("#general"));
}

TEST_F(PlaceableTest, AQueueStartsTheNearestJobsThatItsFreeSlotsAllow) {
    auto& queue = scene->root().CreateChild("Queue").Add<PlaceableLocationQueue>("test", 1.0f, 3);
    std::string started;
    const auto add = [&](const std::string& key, std::optional<Location> location) {
        queue.AddJob(
            key, std::make_shared<PlaceableLocationQueueJob>(location, [&started, key] { started += key; }));
    };
    // Keys equal distances in metres, so the recorded string shows which distances started. With
    // three slots, the job without a location goes first, then 1 and 2.
    for (const int metres : {7, 2, 9, 4, 1}) add(std::to_string(metres), FromHome(metres, 0));
    add("-", std::nullopt);
    Run(3.5);
    EXPECT_EQ(started, "-12");

    queue.RemoveJob("-");
    // Removing "-" frees one slot, and reusing the key "1" replaces the running job and frees
    // another. The jobs at 4 and 7 metres take them, ahead of the new one at 8.
    add("1", FromHome(8, 0));
    Run(1.1);
    EXPECT_EQ(started, "-1247");

    const PlaceableLocationQueueJob nowhere;
    EXPECT_EQ(PlaceableLocationQueueJobComparer().Compare(&nowhere, nullptr), 0);
}

}  // namespace
}  // namespace Vantle::Testing
