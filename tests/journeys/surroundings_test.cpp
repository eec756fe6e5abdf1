/*
 * Plays through what surrounds the user besides plain spots: the tutorial, the layers and their
 * wheel, points of interest, ads, the radar and beams. Most of these tests start with
 * EnterTheWorld, which waits until the seeded points of interest and the nearby layers are there,
 * because later counts and clicks build on them. The helpers find a wheel cell by its layer, drag
 * the wheel by whole lines and tap objects at their projected position. Results are read from the
 * managers' instances, and in one case from the colour of a pixel.
 */
#include <QTest>

#include "app/settings_manager.h"
#include "ar/camera_manager.h"
#include "content/beams/beam_manager.h"
#include "content/layers/layers_selector.h"
#include "content/layers/layers_wheel_cell.h"
#include "content/layers/layers_wheel_scroll_view.h"
#include "content/pois/point_of_interest_source.h"
#include "content/radar/radar_manager.h"
#include "content/spots/spot_tracker.h"
#include "content/targets/moving_target_tracker.h"
#include "desktop_support/journey.h"
#include "ui/tutorial/tutorial_manager.h"
#include "ui/tutorial/tutorial_spots.h"
#include "ui/user_interface_manager.h"

namespace Vantle::Testing {
namespace {

using Layers::LayersSelector;
using Layers::LayersWheelCell;

const std::string SLIDER = "Layers/Selector/Container/Slider/";
const std::string WHEEL = "Layers/Selector/Container/Wheel";

class SurroundingsJourney : public Journey {
protected:
    static bool HasSpot(const std::string& id) { return SpotTracker::instance->spots.contains(id); }
    static const auto& Pois() { return Tracking::PointOfInterestSource::instance->pois; }
    static std::string Selected() { return LayersSelector::instance->selectedLayer()->_id; }

    // Sets the base for the counts below: five points of interest, each with something to show.
    // The size is tested first, because all_of is true for an empty map.
    void EnterTheWorld(const Flags& flags = {}) {
        LaunchSignedIn(flags);
        Await("the points of interest", [] {
            return Pois().size() == 5 &&
                   std::ranges::all_of(Pois(), [](auto& poi) { return poi.second->HasRepresentation(); });
        });
        Await("the nearby layers", [] { return !LayersSelector::instance->layersNearby.empty(); });
    }
    // Waits for the wheel to rest before it looks, as a cell that still moves could be missed by
    // the click. The search starts afresh at each call, and a layer that is not on the wheel
    // throws and so fails the test.
    LayersWheelCell& Cell(const std::string& layerId) {
        Await("the wheel to rest",
              [] { return !LayersSelector::instance->wheelScrollView->scroller->moving(); });
        for (auto* cell : scene().Get(WHEEL).FindAllInChildren<LayersWheelCell>()) {
            if (cell->layer->_id == layerId) return *cell;
        }
        throw std::out_of_range("The wheel does not show " + layerId);
    }
    void AwaitSeconds(double seconds) {
        Await("time to pass",
              [&, end = scene().appSeconds() + seconds] { return scene().appSeconds() >= end; });
    }
    // The pointer rests before it lets go, so the wheel is not flung.
    void DragWheelUp(int lines) {
        // One line of the wheel is taken as 44 pixels. Three lines make a way of -132, from 80
        // below the centre to 52 above it.
        const QPoint from = CenterOf(WHEEL) + QPoint(0, 80), way(0, -44 * lines);
        QTest::mousePress(&window(), Qt::LeftButton, {}, from);
        // Small steps make it a drag. The twentieth lands on from + way, where the button is
        // released, so the release itself adds no movement.
        for (int step = 1; step <= 20; ++step) QTest::mouseMove(&window(), from + way * step / 20);
        AwaitSeconds(0.8);
        QTest::mouseRelease(&window(), Qt::LeftButton, {}, from + way);
    }
    void Tap(const PlaceableObject& item) {
        const Vec2 pixel =
            UI::CameraManager::instance->activeCamera->WorldToScreenPoint(item.object().position());
        ClickAt(window().FromScreenPixels(pixel).toPoint());
    }
};

TEST_F(SurroundingsJourney, AFirstRunPlaysTheTutorial) {
    // The tutorial plays only if it is not marked as finished, so the stored state says so here.
    LaunchSignedIn({}, {{"tutorialFinished", false}});
    AwaitItem("TutorialManager/Skip");
    const auto& ring =
        *UI::TutorialManager::instance->tutorialPlaceable->object().FindInChildren<UI::TutorialSpots>();
    // An assertion and not an expectation, since spot(3) below would otherwise read past the end
    // of a shorter list.
    ASSERT_EQ(ring.spotIds.size(), 4);
    // Looks the spot up at each call, by its id, instead of keeping a reference from an earlier
    // poll.
    const auto spot = [&](int k) -> Spot& {
        return *Handle<Spot>(SpotTracker::instance->spots.Find(ring.spotIds[k]));
    };
    Await("the first practice spot", [&] { return spot(0).HasRepresentation(); });
    Screenshot("surroundings-tutorial");

    Tap(spot(0));
    AwaitPage("spot-edit");
    AwaitInPage("document.body.innerText.includes('Tap a spot to open it')");
    // The page has to have taken over before it is closed; otherwise the wait for the whole ring
    // could be met by the state before it.
    Await("the page to hide the world", [&] { return !ring.activeAndEnabled(); });
    ClickInPage("#close");
    AwaitPageClosed();
    Await("the whole ring",
          [&] { return spot(3).HasRepresentation() && !FindShown("TutorialManager/Skip"); });
    AwaitItem("Ads/Strip/Drawer/Handle");
    EXPECT_TRUE(App::SettingsManager::instance->settings.state.tutorialFinished);
}

TEST_F(SurroundingsJourney, ChoosingALayerChangesTheSpotsAndRemovesThePointsOfInterest) {
    EnterTheWorld();
    Await("the spots of all layers", [] { return HasSpot("seed-sunrise") && HasSpot("seed-mural"); });
    Screenshot("surroundings-all-layers");

    Click(SLIDER + "Hash");
    // Both have to go: the points of interest, and a spot that belongs to another layer.
    Await("the default layer alone", [] { return Pois().empty() && !HasSpot("seed-mural"); });
    Click(SLIDER + "Name");
    Click(Cell("#art").object().path());
    Await("the spots of #art", [] { return HasSpot("seed-mural") && !HasSpot("seed-sunrise"); });

    // The star lies within the cell, so this click must mark #food without choosing it; #art stays
    // selected.
    Click(Cell("#food").object().path() + "/Favorite/Press");
    Await("the star", [&] { return Cell("#food").favoriteActive->object().active(); });
    EXPECT_EQ(Selected(), "#art");
    Screenshot("surroundings-wheel");

    DragWheelUp(3);
    // The drag alone selects: #music is reached before any click on its cell.
    Await("the layer three lines on", [] { return Selected() == "#music"; });
    Click(Cell("#music").object().path());
    AwaitItem(SLIDER + "Name");
    Screenshot("surroundings-one-layer");

    Click(SLIDER + "All");
    Await("everything again", [] { return Pois().size() == 5 && HasSpot("seed-sunrise"); });
    Click("Layers/Selector/Container/Menu");
    AwaitPage("layers-manage");
    ClickInPage("#poi-zillow");
    // Switching one kind off takes one of the five away and leaves the others.
    Await("one kind to go", [] { return Pois().size() == 4; });
}

TEST_F(SurroundingsJourney, ALockedGroupLiesPastTheWheelsEndAndMakesASpectator) {
    // Set before the launch, so that the app starts with it.
    config["layers"]["allGroupsInWheel"] = true;
    EnterTheWorld({"--size=360x640"});
    Click(SLIDER + "Hash");
    Click(SLIDER + "Name");
    Click(Cell("#art").object().path());
    Click(Cell("group-museum").object().path());
    Await("spectator mode", [] { return !UI::UserInterfaceManager::instance->adsEnabled; });
    // A fixed point in the 360x640 window chosen above; with another size it could hit something
    // else. Afterwards the name is back and the group is still selected.
    ClickAt({300, 330});
    AwaitItem(SLIDER + "Name");
    EXPECT_EQ(Selected(), "group-museum");
    Screenshot("surroundings-locked");
}

TEST_F(SurroundingsJourney, AnAdOpensItsPageInTheSecondEditionToo) {
    EnterTheWorld({"--edition=tarrowmere"});
    EXPECT_EQ(Selected(), "#corona");
    Click("Ads/Strip/Drawer/Handle");
    // The path is taken from the scene, so the test does not depend on the ad's name, just on its
    // place as child 1 of the drawer.
    const std::string ad = scene().Get("Ads/Strip/Drawer").child(1).path();
    AwaitItem(ad);
    Screenshot("surroundings-ad");
    Click(ad);
    AwaitPage("ad");
}

TEST_F(SurroundingsJourney, APointOfInterestOpensItsPageAndTheRadarTheMap) {
    EnterTheWorld({"--location=52.52,13.405,21"});
    Await("the other user",
          [] { return Tracking::MovingTargetTracker::instance->movingTargets.size() == 1; });

    // 40 m to the right of where the user looks, and new: highlighted, to the right of the radar's centre.
    const double bearing = glm::radians(21.0 + 90);
    // The bearing is 111 degrees, so the spot lies about 37.3 m east and 14.3 m south of the user.
    server.Control("insert-spot", {{"east", 40 * std::sin(bearing)}, {"north", 40 * std::cos(bearing)}});
    // The radar turns with the user, so a spot to the right lies straight to the right of the
    // centre. Its 40 m are scaled to pixels and rounded to a whole one.
    const QPoint pin = CenterOf("radarPins") +
                       QPoint(qRound(40 * UI::RadarManager::instance->placeableDistanceScaleFactor), 0);
    const auto highlight = FindShown("radarPins")->property("highlightColor").value<QColor>();
    // The grabbed image is in device pixels, hence the factor on the point.
    Await("its pin",
          [&] { return window().grabWindow().pixel(pin * window().devicePixelRatio()) == highlight.rgb(); });
    Screenshot("surroundings-poi");
    Tap(*Pois().at("wikipedia:2002"));
    AwaitPage("plugin-wikipedia");
    ClickInPage("#close");
    AwaitPageClosed();
    Click("Radar/Button");
    AwaitPage("map");
}

TEST_F(SurroundingsJourney, ASentBeamFliesAway) {
    EnterTheWorld();
    Click("Hud/SafeArea/Navbar/Buttons/Beam");
    AwaitPage("beam-send");
    ClickInPage("#send-beam-0");
    AwaitPageClosed();
    // A reference to the manager's own member, so the waits below see the beam once it is
    // assigned; until then it tests false.
    const auto& beam = UI::BeamManager::instance->beamPlaceable;
    Await("the beam", [&] { return beam && beam->object().activeInHierarchy(); });
    Screenshot("surroundings-beam");
    Await("its flight to end", [&] { return beam->object().localScale().x == 0; });
}

}  // namespace
}  // namespace Vantle::Testing
