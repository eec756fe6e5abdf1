/*
 * Follows spots both ways between server and scene: documents that the subscription brings become
 * objects that move and go, and spots or beams the user places are shown at once and sent to the
 * server. The constructor launches the app and lets three seconds pass, so tests start with a
 * running app. Most then change the position, the layers, the link or the fake server's answers,
 * run the scene for a while, and compare the calls received with the objects in the world. The
 * tests of broken links depend on the exact order in which the server stalls, closes and recovers.
 */
#include "app/settings_manager.h"
#include "content/beams/beam_manager.h"
#include "content/layers/layers_manager.h"
#include "content/placeables/placeables_manager.h"
#include "location/location_utils.h"
#include "support/spots_fixture.h"
#include "users/user_manager.h"

namespace Vantle::Testing {
namespace {

using Layers::LayersManager;
using Locations::LocationUtils;
using testing::ElementsAre;

class SpotTrackerTest : public SpotsFixture {
protected:
    SpotTrackerTest() {
        LaunchInTheWorld();
        Run(3);
    }

    // Gives null when the spot may not be dropped, as after a logout.
    static Spot* Drop() { return SpotTracker::instance->CreateSpotAtCurrentLocation("spot"); }
    std::vector<FakeServer::Request> Renewals() const { return server.Subscriptions("spots:spotsNearby"); }

    // As a real server does: a new link is signed out until its "login", which here takes a second.
    void RefuseSpotsUntilResumed() {
        server.On("login", [this](const FakeServer::Request& call) {
            // The call is captured by value because the answer goes out a second later, when the
            // handler has long returned.
            platform.loop.After(1, [this, call] {
                resumed = true;
                server.Reply(call, {{"id", FakeServer::USER_ID}, {"token", FakeServer::RESUME_TOKEN}});
            });
        });
        server.On("spots:createSpot", [this](const FakeServer::Request& call) {
            // The sign-in at launch came before these handlers, so the flag is still false and
            // creation is refused until the next "login" is answered.
            if (!resumed) return server.ReplyError(call, 403, "Not signed in");
            // Accepted ids alone are noted, one entry per acceptance, so a spot sent twice with
            // success would show up twice.
            created.push_back(call.first()["spot"]["_id"]);
            server.Reply(call);
        });
    }

    bool resumed = false;
    std::vector<std::string> created;
};

TEST_F(SpotTrackerTest, TheSubscriptionFollowsThePositionAndTheLayers) {
    // Comparing text rather than values also fixes the order of the members. The longitude comes
    // first, and both coordinates travel as strings.
    EXPECT_EQ(JsonText(Renewals().back().first()),
              R"({"client":"vantle","position":{"type":"Point","coordinates":["13.405","52.52"]},)"
              R"("allGroups":true,"includeBeams":true})");

    WalkTo(0, 51);
    // With the groups no longer shown by default and one layer selected, "layerIds" takes the
    // place of "allGroups".
    LayersManager::instance->groupsAlwaysVisible = false;
    LayersManager::instance->SetAllLayersVisible(false);
    LayersManager::instance->SetSelectedLayers(Layers::LayerSet(std::string("#art")));
    Run(0.1);
    EXPECT_EQ(Renewals().back().first(), Json({{"client", "vantle"},
                                               {"position", LocationUtils::JSONFromLocation(FromHome(0, 51))},
                                               {"layerIds", Json::array({"#art"})},
                                               {"includeBeams", true}}));

    // A change to the user renews the subscription when it touches the layers, but not when it
    // touches the language.
    const std::size_t before = Renewals().size();
    Users::UserManager::instance->OnOwnUserChanged.Raise({{"language", "de"}}, {});
    Run(0.1);
    EXPECT_EQ(Renewals().size(), before);
    Users::UserManager::instance->OnOwnUserChanged.Raise({{"layers", Json::array()}}, {});
    Run(0.1);
    EXPECT_GT(Renewals().size(), before);
}

TEST_F(SpotTrackerTest, DocumentsBecomeSpotsThatMoveAndGo) {
    std::vector<std::string> events;
    PlaceablesManager& manager = *PlaceablesManager::instance;
    manager.OnAdded.Add(*this, [&](PlaceableObject& item) { events.push_back("+" + item.id); });
    manager.OnChanged.Add(*this,
                          [&](PlaceableObject& item, auto&, auto&) { events.push_back("~" + item.id); });
    manager.OnRemoved.Add(*this, [&](PlaceableObject& item) { events.push_back("-" + item.id); });
    // Neither a type the app does not know nor a document without a type may raise an event, which
    // the full list at the end confirms.
    server.Added("spots", "unknown", SpotDocument(0, 1, {{"type", "comet"}}));
    server.Added("spots", "untyped", Json::object());
    // Handles are used because they turn false once their spot is destroyed, where a plain
    // reference would dangle.
    const Handle<Spot> a = Publish("a", SpotDocument(-20, 30)), b = Publish("b", SpotDocument(1, 1));
    EXPECT_THAT(a->object().position(), StandsAt(-20, 30));

    Change("a", SpotDocument(-25, 30));
    Run(3);
    EXPECT_THAT(a->object().position(), StandsAt(-25, 30));
    server.Removed("spots", "a");
    Run(0.1);
    EXPECT_FALSE(a);
    // A normal closure takes away the spots that remain, so "b" goes without a removal message of
    // its own.
    server.CloseNormally();
    Run(0.1);
    EXPECT_FALSE(b);
    EXPECT_THAT(events, ElementsAre("+a", "+b", "~a", "-a", "-b"));
}

TEST_F(SpotTrackerTest, ASpotThatGoesAndComesInOneFrameGetsItsLook) {
    // The removal belongs to the first spot and must not cost the next one with the same id its
    // look.
    server.Added("spots", "a", SpotDocument(0, 10));
    server.Removed("spots", "a");
    EXPECT_TRUE(Publish("a", SpotDocument(0, 10)).HasRepresentation());
}

TEST_F(SpotTrackerTest, ADroppedSpotIsHeldAheadUntilTheUserHasLeft) {
    // Looking down by 60 degrees halves the horizontal reach: a spot held 5 metres ahead stands 5
    // * cos(60°) = 2.5 metres to the north.
    platform.arSession.devicePose.rotation = RotationFromAngles({60, 0, 0});
    Step();
    const Spot& spot = *Drop();
    Run(0.3);
    EXPECT_THAT(spot.object().position(), StandsAt(0, 2.5));
    EXPECT_TRUE(spot.HasRepresentation());
    EXPECT_TRUE(spot.isOwn());
    EXPECT_THAT(platform.sound.played, ElementsAre("place"));

    const auto calls = server.Calls("spots:createSpot");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].first(), Json({{"client", "vantle"}, {"spot", spot.json()}}));
    EXPECT_EQ(spot.name(), "ana's Vantle.");
    // The server sends the user's own spot back. The matching id must neither add a second spot
    // nor move the held one.
    server.Added("spots", spot.id, spot.json());
    // The document puts the spot at (0, 5), which is now 49.9 metres away. At 55.1 it is 50.1
    // metres, past the limit of 50, and the spot leaves its held place for the documented one.
    WalkTo(0, 54.9);
    EXPECT_EQ(SpotTracker::instance->spots.size(), 1u);
    EXPECT_THAT(spot.object().position(), StandsAt(0, 2.5));

    WalkTo(0, 55.1);
    EXPECT_THAT(spot.object().position(), StandsAt(0, 5));
    EXPECT_EQ(spot.object().parent()->path(), "Placeables/Root/spot");
    // The anchor is given up along with the held place.
    EXPECT_TRUE(platform.arSession.anchors.empty());
}

TEST_F(SpotTrackerTest, ADroppedSpotJoinsTheSelectedLayerOnlyWhereTheUserMayDrop) {
    // A public layer is joined, and so is a group that lists user1 among its admins. A group
    // without that entry falls back to #general. The spot's document keeps just the id and the
    // type of the layer.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"_id":"#art","type":"public"})", R"([{"_id":"#art","type":"public"}])"},
        {R"({"_id":"g","type":"group","properties":{"name":"G"},"admins":[{"_id":"user1"}]})",
         R"([{"_id":"g","type":"group"}])"},
        {R"({"_id":"g","type":"group","properties":{"name":"G"}})",
         R"([{"_id":"#general","type":"public"}])"}};
    for (const auto& [selected, expected] : cases) {
        App::SettingsManager::instance->settings.state.selectedLayers.setJson(
            Json::array({*ParseJson(selected)}));
        EXPECT_EQ(JsonText(Drop()->layers.json()), expected);
    }
}

TEST_F(SpotTrackerTest, SpotsDroppedAroundABrokenLinkAllArriveOnceAfterTheResume) {
    RefuseSpotsUntilResumed();
    // A stalled server leaves the first spot unanswered, so it is cut off in flight. The second is
    // dropped with the link down, and the third while the new link waits for its login to be
    // answered.
    server.stalled = true;
    const std::string inFlight = Drop()->id;
    server.Drop();
    Run(0.1);
    server.stalled = false;
    const std::string whileDown = Drop()->id;
    // The first login came from the launch, so the second marks the new link. Its answer takes a
    // second, which leaves time for a drop before the resume.
    ASSERT_TRUE(RunUntil([&] { return server.Calls("login").size() == 2; }));
    const std::string beforeResume = Drop()->id;
    Run(10);
    // The order in which the spots are sent again is left open, but each id must be accepted
    // exactly once.
    EXPECT_THAT(created, testing::UnorderedElementsAre(inFlight, whileDown, beforeResume));
}

TEST_F(SpotTrackerTest, ASpotThatANormalClosureCutsOffIsSentAgain) {
    RefuseSpotsUntilResumed();
    server.stalled = true;
    const std::string inFlight = Drop()->id;
    server.CloseNormally();
    // After a normal closure the connection forgets its open calls, so the tracker itself has to
    // send the spot again. The server stays stalled until the second socket exists, which keeps
    // the first attempt from being accepted.
    ASSERT_TRUE(RunUntil([&] { return platform.webSockets.peers.size() == 2; }));
    server.stalled = false;
    Run(10);
    EXPECT_THAT(created, testing::ElementsAre(inFlight));
}

TEST_F(SpotTrackerTest, ARefusedSpotIsLoggedOnceAndNothingIsDroppedWhileSignedOut) {
    server.Refuse("spots:createSpot", 400, "No room");
    const Handle<Spot> spot = Drop();
    Run(10);
    // Ten seconds with a single log entry show that a refusal is not tried again, unlike a lost
    // link. The spot itself stays in the scene.
    EXPECT_EQ(Logged("reason: No room"), 1);
    EXPECT_TRUE(spot);
    EXPECT_FALSE(SpotTracker::instance->CreateSpotAtCurrentLocation("comet"));

    server.Answer("logout", {});
    Users::UserManager::instance->Logout();
    Run(1);
    EXPECT_FALSE(Drop());
}

TEST_F(SpotTrackerTest, ABeamIsPlacedOnce) {
    UI::BeamManager::instance->ReceiveBeam("b1");
    UI::BeamManager::instance->ReceiveBeam("b1");
    // The look is there before a frame has run, and the second receipt of the same id adds neither
    // a spot nor a call.
    EXPECT_TRUE(Find("b1")->HasRepresentation());
    Run(0.1);
    EXPECT_THAT(Find("b1")->object().position(), StandsAt(0, 5));
    const auto calls = server.Calls("beams:placeBeam");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].first()["spot"]["type"], "beam");
}

TEST_F(SpotTrackerTest, AnUploadIsAttachedByItsContentPart) {
    using Networking::ContentPart;
    // Main and preview uploads share this method, while a teaser goes to another one, refused here
    // so that its error can be seen reaching the callback.
    server.Answer("spots:updateContent", true);
    server.Refuse("spots:addTeaser", 404, "Gone");
    Networking::MediaObject media;
    media.objectType = "image";
    media.uri = "http://a/b";
    std::vector<std::string> outcomes;
    for (const ContentPart part : {ContentPart::Main, ContentPart::Preview, ContentPart::TeaserVideo}) {
        Networking::UploadJob job;
        job.entityId = "s";
        job.contentId = "c";
        job.contentPart = part;
        Spot::UpdateContentsAfterUpload(
            [&](const auto& error) { outcomes.push_back(error ? error->errorMessage : "ok"); }, job, media);
    }
    Run(0.2);
    EXPECT_THAT(outcomes, ElementsAre("ok", "ok", "Gone"));

    Json content = {{"type", "image"}, {"uri", "http://a/b"}, {"reference", media.refJson()}};
    const auto updates = server.Calls("spots:updateContent");
    // For a preview the media fields sit one level deeper, under "preview", with the content's id
    // beside them rather than inside. That is why the id is added to the shared object after this
    // check.
    EXPECT_EQ(updates.at(1).first(),
              Json({{"spotId", "s"}, {"content", {{"preview", content}, {"_id", "c"}}}}));
    content["_id"] = "c";
    EXPECT_EQ(updates.at(0).first(), Json({{"spotId", "s"}, {"content", content}}));
    // A teaser sends the same body as a main upload, and just the method differs.
    EXPECT_EQ(server.Calls("spots:addTeaser").at(0).first(), updates.at(0).first());
}

}  // namespace
}  // namespace Vantle::Testing
