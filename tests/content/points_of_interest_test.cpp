/*
 * Exercises the source that requests points of interest around a position and merges the answers
 * into the scene. Retrieve starts a request and hands back its open exchange, so a test can answer
 * it late, badly or not at all; Serve goes the whole way with a good answer. Results are read from
 * the source's map, the reports of the placeables manager and the request addresses.
 */
#include "content/layers/layers_manager.h"
#include "content/placeables/placeables_manager.h"
#include "content/pois/poi_kinds.h"
#include "content/pois/point_of_interest_source.h"
#include "engine/renderer.h"
#include "support/app_test.h"
#include "support/spot_documents.h"
#include "users/user_manager.h"

namespace Vantle::Testing {
namespace {

using testing::ElementsAre;

Json Article(const std::string& id, double north) {
    return PlacedDocument(id, "poi:wikipedia", 0, north);
}

std::string Results(const std::vector<Json>& records) {
    return JsonText({{"results", records}});
}

struct PointsOfInterestTest : AppTest {
    Tracking::PointOfInterestSource& source() { return *Tracking::PointOfInterestSource::instance; }
    std::size_t RequestCount() { return platform.http.To("/api/poisNearby").size(); }
    std::shared_ptr<FakeHttp::Exchange> Retrieve() {
        source().RetrieveObjectsForLocation({52.52, 13.405});
        // The newest exchange is the one just started. It is returned unanswered.
        return platform.http.To("/api/poisNearby").back();
    }
    void Serve(const std::vector<Json>& records) {
        Retrieve()->Answer(200, Results(records));
        Run(0.3);
    }
    std::vector<std::string> Ids() {
        std::vector<std::string> ids;
        for (const auto& [id, poi] : source().pois) ids.push_back(id);
        // Compares the map with the objects in the scene, so an object left behind after its entry
        // is gone fails whichever test asks for the ids.
        EXPECT_EQ(scene->root().FindAllInChildren<Tracking::PointOfInterest>(true).size(), ids.size());
        return ids;
    }
};

TEST_F(PointsOfInterestTest, TheRequestNamesPositionEditionLanguageAndSwitchedOffKinds) {
    platform.device.facts.locale = "de-AT";
    LaunchInTheWorld();
    const std::string plain = std::string(BASE_URL) + "/api/poisNearby?lat=52.52&lon=13.405&client=vantle";
    // The locale de-AT is cut down to its language, de.
    EXPECT_EQ(platform.http.To("/api/poisNearby").at(0)->request.url, plain + "&lang=de");

    source().useSystemLanguage = false;
    const auto off = [](const char* id) { return Json{{"_id", id}, {"usage", "disabledPoi"}}; };
    const std::size_t before = RequestCount();
    server.Changed("users", FakeServer::USER_ID, {{"layers", {off("poi:zillow"), off("poi:wikipedia")}}});
    Run(0.3);
    // Without a newer request, the check below would look at an old address.
    ASSERT_GT(RequestCount(), before);
    EXPECT_EQ(platform.http.To("/api/poisNearby").back()->request.url,
              plain + "&disabled=poi:zillow&disabled=poi:wikipedia");
}

TEST_F(PointsOfInterestTest, ABurstOfReferenceChangesRetrievesOnceUnlessSomethingElseDidMeanwhile) {
    LaunchInTheWorld();
    Run(3);
    const auto change = [&] { Users::UserManager::instance->OnUserLayerReferencesChanged.Raise({}); };
    const std::size_t before = RequestCount();
    change();
    // The second change restarts the wait: 3.4 seconds after the first but 1.9 after the second
    // nothing is sent, and 0.3 seconds later one request goes out.
    Run(1.5);
    change();
    Run(1.9);
    EXPECT_EQ(RequestCount(), before);
    Run(0.3);
    EXPECT_EQ(RequestCount(), before + 1);

    change();
    // A retrieval made meanwhile takes the place of the pending one, so the total rises by one,
    // not two.
    Retrieve();
    Run(3);
    EXPECT_EQ(RequestCount(), before + 2);
}

TEST_F(PointsOfInterestTest, AnAnswerIsMergedAndReported) {
    LaunchInTheWorld();
    std::vector<std::string> reports;
    auto& placeables = *PlaceablesManager::instance;
    placeables.OnAdded.Add(*this, [&](PlaceableObject& item) { reports.push_back("+" + item.id); });
    placeables.OnRemoved.Add(*this, [&](PlaceableObject& item) { reports.push_back("-" + item.id); });
    placeables.OnChanged.Add(*this,
                             [&](PlaceableObject& item, auto&, auto&) { reports.push_back("~" + item.id); });

    // Two of six records survive. The others share a place with "a", have an unknown kind, are no
    // object, or lack an id.
    Serve({Article("a", 10), Article("same place", 10), PlacedDocument("?", "poi:other", 0, 15),
           Article("b", 20), Json(7), Json{{"type", "poi:zillow"}}});
    EXPECT_THAT(Ids(), ElementsAre("a", "b"));
    const auto kept = source().pois["b"];

    // "b" is known already, so it is updated despite its unknown kind. "behind b" shares its new
    // place and is dropped, and "a" is removed because the answer omits it.
    Serve({PlacedDocument("b", "poi:other", 30, 0), PlacedDocument("behind b", "poi:zillow", 30, 0),
           Article("c", 5)});
    // Gives "b" time to move to its new position.
    Run(3);
    EXPECT_THAT(Ids(), ElementsAre("b", "c"));
    EXPECT_THAT(reports, ElementsAre("+a", "+b", "~b", "+c", "-a"));
    EXPECT_NEAR(kept->object().position().x, 30, 1);
}

TEST_F(PointsOfInterestTest, AFailureKeepsThemAndAnEmptyAnswerClearsThem) {
    LaunchInTheWorld();
    // Timeouts and error statuses keep the items, even if the error's body holds a valid empty
    // list. A 200 whose body is unreadable or has the wrong shape counts as an empty answer and
    // clears them.
    const struct {
        HttpResponse answer;
        bool kept;
    } cases[] = {{{.state = RequestState::TimedOut}, true},
                 {{.status = 500, .body = Results({})}, true},
                 {{.status = 200, .body = "<html>"}, false},
                 {{.status = 200, .body = R"({"results": {"_id": "a"}})"}, false}};
    for (const auto& [answer, kept] : cases) {
        Serve({Article("a", 10)});
        Retrieve()->End(answer);
        Run(0.1);
        // kept converts to 1 or 0, the number of items expected.
        EXPECT_EQ(Ids().size(), kept) << answer.body;
    }
    EXPECT_EQ(Logged("PointOfInterestSource: No response from server"), 1);
    EXPECT_EQ(Logged("PointOfInterestSource: Error retrieving data"), 1);
}

TEST_F(PointsOfInterestTest, AnAnswerThatWasOvertakenBringsNothingBack) {
    LaunchInTheWorld();
    // A newer answer, a closed connection and leaving all-layers mode each empty the map and must
    // also invalidate the request still in flight.
    const std::function<void()> overtakers[] = {
        [&] { Serve({}); },
        [&] { server.CloseNormally(); },
        [&] { Layers::LayersManager::instance->SetAllLayersVisible(false); },
    };
    for (const auto& overtake : overtakers) {
        Serve({Article("a", 10)});
        const auto slow = Retrieve();
        overtake();
        Run(0.2);
        slow->Answer(200, Results({Article("late", 10)}));
        Run(0.2);
        EXPECT_THAT(Ids(), ElementsAre());
    }
}

TEST_F(PointsOfInterestTest, EveryKindHasItsClassAndALookOfItsOwn) {
    LaunchInTheWorld();
    std::vector<Json> records;
    for (const std::string kind : {"zillow", "wikipedia", "googletransit", "deutschebahn", "bandsintown"}) {
        // The distance grows with the list, from 10 to 14, because records at the same place would
        // be dropped.
        records.push_back(PlacedDocument("x:y:" + kind, "poi:" + kind, 0, 10 + records.size()));
    }
    records[2]["subType"] = "lines";
    records[2]["properties"]["agencyName"] = "City Lines";
    Serve(records);

    std::set<std::string> pictures;
    for (const Json& record : records) {
        const auto poi = source().pois[record["_id"]];
        EXPECT_EQ(poi->type(), record["type"]);
        pictures.insert(poi->object().FindInChildren<MeshRenderer>()->material().picture);
    }
    // Five distinct pictures mean that no two kinds share a look.
    EXPECT_EQ(pictures.size(), 5);

    auto& stop = dynamic_cast<Plugins::GoogleTransit::GoogleTransitPoi&>(*source().pois["x:y:googletransit"]);
    // The stop's id is the part after the last colon; an id without a colon is used whole.
    EXPECT_EQ(stop.stopId, "googletransit");
    // Setting a document with just an id merges it, so subType and the agency name must survive.
    stop.setJson({{"_id", "plain"}});
    EXPECT_EQ(stop.stopId, "plain");
    EXPECT_EQ(stop.json()["subType"], "lines");
    EXPECT_EQ(stop.json()["properties"]["agencyName"], "City Lines");
}

}  // namespace
}  // namespace Vantle::Testing
