/*
 * Drives the layer wheel, its slider and the layer manager through a running app against a fake
 * server, and checks what is offered, selected, stored and sent. Tests prepare configuration,
 * groups and server answers, then launch, because the launch reads them. From there they click,
 * pick or push document changes, advance time with Run, and read results from three sides: the
 * wheel's items and cells, the stored settings, and the latest spot subscription. Steps within a
 * test build on one another, so their order and the seconds passed to Run are part of what is
 * checked.
 */
#include "app/settings_manager.h"
#include "content/layers/layers_manager.h"
#include "content/layers/layers_selector.h"
#include "content/layers/layers_wheel_cell.h"
#include "content/layers/layers_wheel_scroll_view.h"
#include "support/app_test.h"
#include "support/spot_documents.h"
#include "ui/swipe/swipe_detector.h"
#include "ui/user_interface_manager.h"
#include "users/user_manager.h"
#include "web/vantle_web_view.h"

namespace Vantle::Testing {
namespace {

using namespace Layers;
using testing::ElementsAre;

const std::string SLIDER = "Layers/Selector/Container/Slider/";
// Launching with this leaves all-layers mode, so that the spot subscription carries a list of
// layer ids that SpotFilter can read.
const Json ONE_LAYER = {{"allLayersVisible", false}};

// The flag decides whether members get the drop permission. The default admin stands for somebody
// other than the signed-in user; passing FakeServer::USER_ID makes the user an admin, who may drop
// even where members may not.
Json Group(const std::string& id, const std::string& name, bool membersMayDrop,
           const std::string& admin = "x") {
    return {{"_id", id},
            {"type", "group"},
            {"properties", {{"name", name}}},
            {"admins", Json::array({{{"_id", admin}}})},
            {"permissions", {{"member", Json::array({membersMayDrop ? "spot.drop" : "spot.view"})}}}};
}

struct LayersTest : AppTest {
    // A membership lives in two places that must agree: a short reference on the user's document
    // and the full group in the answer to layers:getLayers. Call this before launching.
    void JoinGroups(const std::vector<Json>& groups) {
        for (const Json& group : groups) {
            server.ownUser["layers"].push_back(
                {{"_id", group["_id"]}, {"type", "group"}, {"usage", "group"}});
        }
        server.Answer("layers:getLayers", groups);
    }
    // The documents arrive without time passing between them, so they form one burst; the wait
    // afterwards is long enough for the wheel to be rebuilt.
    void PublishNearby(const std::vector<std::string>& ids) {
        for (const auto& id : ids) server.Added("layers-nearby", id, {{"type", "public"}});
        Run(1.5);
    }
    void Pick(const std::string& id) {
        selector().ShowLayer(id, /*exclusive=*/true);
        Run(0.5);
    }
    // Announces the move to the manager alone. The spot's document stays as it is until a test
    // sends the server's change separately.
    void MoveSpot(const Json& layers) { manager().ChangeSpotLayers("s1", LayerSet(layers)); }

    LayersManager& manager() { return *LayersManager::instance; }
    LayersSelector& selector() { return *LayersSelector::instance; }
    LayersWheelScrollView& wheel() { return *selector().wheelScrollView; }
    std::vector<std::string> Offered() { return LayerSet(wheel().items()).ids(); }
    // Reads the settings file rather than the manager's memory, so a value counts as stored once
    // it has been written.
    Json Stored(const char* key) { return StoredJson("settings.json")["state"][key]; }
    std::vector<std::string> Selection() { return LayerSet(Stored("selectedLayers")).ids(); }
    // Looks at the newest subscription, since a changed filter shows up as a later one. At least
    // one must exist. Without a layerIds field the result is expected to be a null Json, which
    // means no restriction by layer.
    Json SpotFilter() { return At(server.Subscriptions("spots:spotsNearby").back().first(), "layerIds"); }
    // Throws when no cell shows the id, so a missing layer fails the test by name. Look a cell up
    // again after the wheel may have been rebuilt instead of keeping the reference.
    LayersWheelCell& Cell(const std::string& id) {
        for (auto* cell : wheel().object().FindAllInChildren<LayersWheelCell>()) {
            if (cell->layer->_id == id) return *cell;
        }
        throw std::out_of_range("The wheel does not show " + id);
    }
};

TEST_F(LayersTest, AFirstRunOffersTheEditionsPresetsAndSelectsItsDefault) {
    LaunchInTheWorld();
    EXPECT_THAT(Offered(), ElementsAre("#general", "#random"));
    EXPECT_THAT(Selection(), ElementsAre("#general"));
    EXPECT_EQ(selector().sliderLayerText->text(), "general");
    // A layer is selected, yet none is active: this launch does not ask for single-layer mode, and
    // the selection is merely remembered.
    EXPECT_TRUE(manager().activeLayers().empty());

    // The edition takes effect on restart. Its wheel offers #corona alone, so the earlier
    // selection of #general has to give way as well.
    config.Set("network.client", "tarrowmere");
    StoreSession();
    Restart();
    EXPECT_THAT(Offered(), ElementsAre("#corona"));
    EXPECT_THAT(Selection(), ElementsAre("#corona"));
}

TEST_F(LayersTest, TheSubscriptionFollowsTheUserAndEndsAtSignOut) {
    LaunchSignedIn();
    server.Changed("users", FakeServer::USER_ID, {{"layers", Json::array()}});
    Run(0.1);
    // Guards the premise: the user's document has changed but no position is known, so the missing
    // subscription below is due to the wait for a location.
    ASSERT_FALSE(manager().firstLocationReceived);
    EXPECT_TRUE(server.Subscriptions("layers:layersNearby").empty());

    Run(4);
    ASSERT_EQ(server.Subscriptions("layers:layersNearby").size(), 1);
    // Coordinates are sent as strings with the longitude first, although positions elsewhere are
    // given latitude first.
    EXPECT_EQ(JsonText(server.Subscriptions("layers:layersNearby")[0].params),
              R"([{"client":"vantle","position":{"type":"Point","coordinates":["13.405","52.52"]}}])");
    // Two changes to the user bring the count from one to two, not to three.
    server.Changed("users", FakeServer::USER_ID, {{"language", "de"}});
    server.Changed("users", FakeServer::USER_ID, {{"username", "bea"}});
    Run(0.2);
    ASSERT_EQ(server.Subscriptions("layers:layersNearby").size(), 2);

    Users::UserManager::instance->Logout();
    Run(1);
    // Index 1 is the subscription that replaced the first, so sign-out must end the current one.
    EXPECT_THAT(server.unsubscribedIds, testing::Contains(server.Subscriptions("layers:layersNearby")[1].id));
}

TEST_F(LayersTest, ABurstOfNearbyLayersRebuildsTheWheelOnceAndKeepsTheSelectionCentred) {
    config.Set("layers.allGroupsInWheel", true);
    JoinGroups({Group("g1", "Aardvarks", true)});
    LaunchInTheWorld();
    // Counting begins after the launch, which keeps announcements made during startup out of the
    // total.
    int announcements = 0;
    manager().OnSelectedLayersChanged.Add(*this, [&](const LayerSet&) { ++announcements; });
    server.Added("layers-nearby", "g2", Group("g2", "Strangers", true));
    PublishNearby({"#Banana", "#random", "#apple"});
    // Order ignores case: by character code #Banana would precede #apple. Groups follow public
    // layers, so g1 comes last despite the name Aardvarks. #random is both preset and nearby but
    // appears once, and g2, a group the user has not joined, is left out.
    EXPECT_THAT(Offered(), ElementsAre("#apple", "#Banana", "#general", "#random", "g1"));
    EXPECT_EQ(announcements, 1);
    // Five items do not loop; the sixth, #cherry, turns looping on below.
    EXPECT_FALSE(wheel().loop);
    // A normalized time of 0.5 is the middle of the cell's animation and marks the centred cell.
    EXPECT_FLOAT_EQ(Cell("#general").animator->normalizedTime(), 0.5f);
    // The indicator follows the server's nearby layers, not the selection: #general is selected
    // but comes from the presets alone.
    EXPECT_TRUE(Cell("#apple").activeIndicator->object().active());
    EXPECT_FALSE(Cell("#general").activeIndicator->object().active());

    PublishNearby({"#cherry"});
    EXPECT_TRUE(wheel().loop);
    Pick("#cherry");
    // Both layers vanish nearby, but #cherry stays in the wheel because it is selected, while
    // #apple goes. That leaves five items with the selection still centred.
    server.Removed("layers-nearby", "#cherry");
    server.Removed("layers-nearby", "#apple");
    Run(1.5);
    EXPECT_THAT(Offered(), ElementsAre("#Banana", "#cherry", "#general", "#random", "g1"));
    EXPECT_FLOAT_EQ(Cell("#cherry").animator->normalizedTime(), 0.5f);
}

TEST_F(LayersTest, AGroupOfTheUsersIsOfferedWhenSelectedOrWhenAllGroupsAreAskedFor) {
    JoinGroups({Group("g1", "Mine", true)});
    LaunchInTheWorld(ONE_LAYER);
    const Json mine = Group("g1", "Mine", true), random = {{"_id", "#random"}, {"type", "public"}};
    const struct {
        std::optional<bool> allGroups;  // none: as the app comes
        Json selection;
        std::vector<std::string> offered;
    } cases[] = {{std::nullopt, random, {"#general", "#random"}},
                 {std::nullopt, mine, {"#general", "#random", "g1"}},
                 {true, random, {"#general", "#random", "g1"}}};
    for (const auto& [allGroups, selection, offered] : cases) {
        SCOPED_TRACE(JsonText(selection));
        // An empty option leaves the configuration untouched, so the cases relying on the default
        // must run before the one that sets the switch.
        if (allGroups) config.Set("layers.allGroupsInWheel", *allGroups);
        manager().SetSelectedLayers(LayerSet(Json::array({selection})));
        // The restart makes the wheel build itself from the stored selection, which must also come
        // through unchanged.
        Restart();
        AwaitStartup();
        // Nearby groups stay out of the wheel while groups are always visible.
        server.Added("layers-nearby", "g2", Group("g2", "Nearby", true));
        Run(1.5);
        EXPECT_EQ(Offered(), offered);
        EXPECT_EQ(Selection(), std::vector<std::string>{selection["_id"]});
    }
}

TEST_F(LayersTest, SwitchesDecideWhichGroupsAndFavouritesAreOffered) {
    config.Set("layers.allGroupsInWheel", false);
    config.Set("layers.allFavoritesInWheel", true);
    config.Set("layers.groupsAlwaysVisible", false);
    JoinGroups({Group("g1", "Mine", true)});
    server.ownUser["layers"].push_back({{"_id", "#far"}, {"type", "public"}, {"usage", "favorite"}});
    LaunchInTheWorld(ONE_LAYER);
    server.Added("layers-nearby", "g2", Group("g2", "Nearby", true));
    Run(1.5);
    // The user's own g1 is missing because groups are not asked for and it is not selected. #far
    // is offered as a favourite without being nearby, and g2 gets in because groups are no longer
    // always visible.
    EXPECT_THAT(Offered(), ElementsAre("#far", "#general", "#random", "g2"));
    // With that same switch off, g1 also stays out of the filter; by default a joined group is
    // added to the selected layer, as the next test shows.
    EXPECT_EQ(SpotFilter(), Json::array({"#general"}));
}

TEST_F(LayersTest, AllLayersModeIsStoredOnlyWhenItLastsASecond) {
    JoinGroups({Group("g1", "Mine", true)});
    LaunchInTheWorld(ONE_LAYER);
    EXPECT_EQ(SpotFilter(), Json::array({"#general", "g1"}));
    Click(SLIDER + "All");
    // Leaving the mode after 0.9 seconds is just short of the one second it must last. The two
    // seconds that follow would reveal a store that had not been cancelled.
    Run(0.9);
    Click(SLIDER + "Hash");
    Run(2);
    EXPECT_EQ(Stored("allLayersVisible"), false);
    EXPECT_EQ(selector().animator->state(), "Layer");

    Click(SLIDER + "All");
    Run(1.2);
    EXPECT_EQ(Stored("allLayersVisible"), true);
    EXPECT_EQ(SpotFilter(), Json());
    Restart();
    EXPECT_TRUE(selector().allLayers);
}

TEST_F(LayersTest, TheWheelSelectsByClickAndDragAndClosesOnTheCentreOrOutside) {
    LaunchInTheWorld(ONE_LAYER);
    // Gives the wheel a known area from y 500 to y 700, which the pointer positions at the end are
    // measured against.
    wheel().object().component<RectWidget>()->screenArea = {0, 500, 200, 200};
    Click(SLIDER + "Name");
    Run(0.1);
    EXPECT_FALSE(SwipeDetector::instance->detectSwipes);
    // Clicking a cell away from the centre selects it and keeps the wheel open; clicking it again,
    // now centred, closes the wheel and gives swipes back.
    Cell("#random").contentButton->Click();
    Run(0.5);
    EXPECT_TRUE(selector().wheelOpen);
    EXPECT_EQ(SpotFilter(), Json::array({"#random"}));
    Cell("#random").contentButton->Click();
    EXPECT_FALSE(selector().wheelOpen);
    EXPECT_TRUE(SwipeDetector::instance->detectSwipes);

    Click(SLIDER + "Hash");
    auto& drag = *wheel().cellContainer->component<DragWidget>();
    // The drag events are raised on the widget itself, and the drag has to end before the
    // selection is read. It moves from #random to #general, the other layer offered.
    drag.OnDragBegan.Raise();
    drag.OnDragged.Raise({0, -40});
    drag.OnDragEnded.Raise();
    EXPECT_THAT(Selection(), ElementsAre("#general"));

    // y 600 lies inside the wheel's area and y 100 outside. The inside tap must come first because
    // the outside one closes the wheel.
    for (const auto& [y, staysOpen] : {std::pair{600, true}, {100, false}}) {
        scene->input().ReportPointer(true, {50, y}, true);
        scene->input().ReportPointer(false, {50, y}, true);
        Run(0.1);
        EXPECT_EQ(selector().wheelOpen, staysOpen);
    }
}

TEST_F(LayersTest, AStarAsksTheServerAndFollowsItsAnswer) {
    LaunchInTheWorld();
    // Finds the cell anew for each press, so the second press works even if the user's change has
    // rebuilt the wheel.
    const auto pressStar = [&] {
        Cell("#random").object().Get("Favorite/Press").component<ButtonWidget>()->Press();
        Run(0.1);
    };
    pressStar();
    const Json reference = {{"_id", "#random"}, {"type", "public"}, {"usage", "favorite"}};
    ASSERT_EQ(server.Calls("users:addLayer").size(), 1);
    EXPECT_EQ(server.Calls("users:addLayer")[0].first(), Json({{"layerReference", reference}}));
    // The star stays dark after the request; it lights up when the server's change to the user's
    // document arrives.
    EXPECT_FALSE(Cell("#random").favoriteActive->object().active());

    server.Changed("users", FakeServer::USER_ID, {{"layers", Json::array({reference})}});
    Run(0.3);
    EXPECT_TRUE(Cell("#random").favoriteActive->object().active());
    // The same button now removes the favourite, and the call carries just the id instead of the
    // whole reference.
    pressStar();
    ASSERT_EQ(server.Calls("users:removeLayer").size(), 1);
    EXPECT_EQ(server.Calls("users:removeLayer")[0].first(), Json({{"layerId", "#random"}}));
}

TEST_F(LayersTest, AGroupThatForbidsDropsShowsALockAndMakesTheUserASpectator) {
    config.Set("layers.allGroupsInWheel", true);
    JoinGroups(
        {Group("open", "A", true), Group("own", "B", false, FakeServer::USER_ID), Group("shut", "C", false)});
    LaunchInTheWorld();
    // "own" forbids drops to members but has the user as admin, so it counts as unlocked. "shut"
    // comes last because the restart below expects it to be the stored selection.
    for (const auto& [id, locked] : {std::pair{"open", false}, {"own", false}, {"shut", true}}) {
        SCOPED_TRACE(id);
        Pick(id);
        EXPECT_EQ(UI::UserInterfaceManager::instance->adsEnabled, !locked);
        // Alpha is compared with a bool, so the icon is either fully shown or fully hidden, and
        // the lock and group icons swap places.
        EXPECT_EQ(selector().lockedIcon->color().a, locked);
        EXPECT_EQ(selector().groupIcon->color().a, !locked);
        EXPECT_FLOAT_EQ(Cell(id).lockedIcon->color().a, locked ? 0.3f : 0);
        EXPECT_EQ(Cell(id).hashTag->color().a, 0);
        EXPECT_FALSE(Cell(id).favoriteButton->usable() || Cell(id).favoriteInactive->object().active());
    }
    Restart();
    AwaitStartup();
    EXPECT_THAT(Selection(), ElementsAre("shut"));
    EXPECT_FALSE(UI::UserInterfaceManager::instance->adsEnabled);
    // The lock belongs to the selected group, so switching to all-layers mode lifts the spectator
    // state.
    Click(SLIDER + "All");
    Run(1.2);
    EXPECT_TRUE(UI::UserInterfaceManager::instance->adsEnabled);
}

TEST_F(LayersTest, LeavingTheSelectedGroupMovesTheSelectionOn) {
    config.Set("layers.allGroupsInWheel", true);
    JoinGroups({Group("g1", "Mine", true)});
    LaunchInTheWorld();
    Pick("g1");
    // The emptied answer is in place before the user's document changes, so a lookup prompted by
    // that change no longer finds the group.
    server.Answer("layers:getLayers", Json::array());
    server.Changed("users", FakeServer::USER_ID, {{"layers", Json::array()}});
    Run(1);
    EXPECT_THAT(Selection(), ElementsAre("#general"));
    EXPECT_FLOAT_EQ(Cell("#general").animator->normalizedTime(), 0.5f);
}

TEST_F(LayersTest, TheSelectionFollowsASpotThatMovesToAnotherPublicLayer) {
    LaunchInTheWorld(ONE_LAYER);
    server.Added("spots", "s1", PlacedDocument("s1", "spot", 0, 5));
    const Json general = {{"_id", "#general"}}, random = {{"_id", "#random"}};
    // Three moves that must not shift the selection: to no layer, to a set that still contains
    // #general, and to a group without a public layer.
    for (const Json& keeping :
         {Json::array(), Json::array({random, general}), Json::array({Group("g", "G", true)})}) {
        MoveSpot(keeping);
        server.Changed("spots", "s1", {{"layers", keeping}});
        Run(0.1);
        EXPECT_THAT(Selection(), ElementsAre("#general")) << keeping;
    }

    MoveSpot(Json::array({random}));
    // A change that does not touch the layers leaves the move pending. Until it completes, the
    // filter covers the old and the new layer so the spot stays in view.
    server.Changed("spots", "s1", {{"range", 9}});
    Run(0.1);
    EXPECT_EQ(SpotFilter(), Json::array({"#general", "#random"}));
    server.Changed("spots", "s1", {{"layers", Json::array({random})}});
    Run(0.5);
    EXPECT_THAT(Selection(), ElementsAre("#random"));
    EXPECT_TRUE(wheel().IsSelected(Layer("#random")));

    // The announced move was used up above, so repeating the document change does not override
    // what the user picked since.
    Pick("#general");
    server.Changed("spots", "s1", {{"layers", Json::array({random})}});
    Run(0.1);
    EXPECT_THAT(Selection(), ElementsAre("#general"));
}

TEST_F(LayersTest, ASwipeForTheRecordingModeOpensNoPage) {
    LaunchInTheWorld(ONE_LAYER);
    SwipeDetector::instance->OnSwipeLeftDetected();
    Run(1);
    EXPECT_FALSE(UI::VantleWebView::instance->open);
}

TEST_F(LayersTest, ThePagesOpenWithTheActiveLayersOrAnEscapedTokenThatIsNotLogged) {
    config.Set("layers.swipeToManage", true);
    config.Set("verbose", true);
    LaunchInTheWorld(ONE_LAYER);
    const auto& page = *UI::VantleWebView::instance;
    manager().layersDialogEnabled = false;
    Click("Layers/Selector/Container/Menu");
    Run(1);
    EXPECT_FALSE(page.open);

    manager().layersDialogEnabled = true;
    SwipeDetector::instance->OnSwipeLeftDetected();
    Run(1);
    EXPECT_EQ(page.path, "/layers/manage?active=%23general");
    EXPECT_TRUE(page.open && page.frosted() && !page.fullscreen());

    // The characters &, = and # would break the query and become %26, %3D and %23. The swipe that
    // follows must not replace the join page with the manage page.
    manager().JoinLayer("s3cret&x=#");
    Run(2);
    SwipeDetector::instance->OnSwipeLeftDetected();
    Run(2);
    EXPECT_EQ(page.path, "/layers/join?token=s3cret%26x%3D%23");
    // Verbose logging is on to make the check strict: the call is logged once, but its token does
    // not appear.
    EXPECT_EQ(Logged("LayersManager.JoinLayer"), 1);
    EXPECT_EQ(Logged("s3cret"), 0);
}

}  // namespace
}  // namespace Vantle::Testing
